// Strict UTF-8: one decoder shared by the save file reader, the JSON conversion and the game.
#include "platform/base/Utf8.h"

namespace pw::utf8 {

namespace {
// Converts both ways between bytes and code points. decode walks the text through decodeOne, which
// checks one sequence and advances pos only on success; append is the reverse step that both
// encode overloads share. Neither whole-string direction stops at bad input: the replacement
// character stands in for it.
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }
} // namespace

size_t sequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0; // a continuation byte or 0xF8..0xFF
}

std::optional<char32_t> decodeOne(const uint8_t* data, size_t size, size_t& pos) {
    if (pos >= size) return std::nullopt;
    const uint8_t lead = data[pos];
    const size_t length = sequenceLength(lead);
    if (length == 1) {
        ++pos;
        return lead;
    }
    // pos < size is known here, so the subtraction cannot wrap.
    if (length == 0 || size - pos < length) return std::nullopt;
    static constexpr uint8_t kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t cp = lead & kLeadMask[length];
    const char32_t minimum = kMinimum[length];
    for (size_t i = 1; i < length; ++i) {
        const uint8_t b = data[pos + i];
        if (!isContinuation(b)) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    pos += length;
    return cp;
}

std::u32string decode(const std::string& text, bool* ok) {
    std::u32string out;
    // A code point takes at least one byte, so this is enough room.
    out.reserve(text.size());
    bool good = true;
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    size_t pos = 0;
    while (pos < text.size()) {
        if (auto cp = decodeOne(data, text.size(), pos)) {
            out.push_back(*cp);
        } else {
            good = false;
            out.push_back(kReplacement);
            // decodeOne left pos alone, so this step keeps the loop moving. Skipping just one byte
            // saves what follows: E2 41 gives U+FFFD and then "A".
            ++pos;
        }
    }
    if (ok) *ok = good;
    return out;
}

void append(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) append(out, c);
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    append(out, c);
    return out;
}

} // namespace pw::utf8
