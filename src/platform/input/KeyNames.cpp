// Key events from key names and typed text: the one place that knows the named keys and UTF-8.
#include "platform/input/KeyNames.h"

#include <array>
#include <utility>

namespace pw {

namespace {

// Named keys and the character each one types (0: none).
constexpr std::array<std::pair<const char*, char32_t>, 10> kNamedKeys{{
    {"Backspace", 0}, {"Return", 0}, {"Escape", 0}, {"Space", U' '}, {"Tab", 0},
    {"Left", 0}, {"Right", 0}, {"Up", 0}, {"Down", 0}, {"Delete", 0},
}};

} // namespace

bool KeyNames::isNamedKey(const std::string& name) {
    for (const auto& [keyName, ch] : kNamedKeys)
        if (name == keyName) return true;
    return false;
}

bool KeyNames::fromName(const std::string& nameOrCharacter, KeyEvent& out) {
    // "Shift+Tab": a named key with Shift held.
    static const std::string shiftPrefix = "Shift+";
    // A text shorter than the prefix simply compares as different, so no length check is needed
    // first.
    if (nameOrCharacter.compare(0, shiftPrefix.size(), shiftPrefix) == 0) {
        const std::string key = nameOrCharacter.substr(shiftPrefix.size());
        // Checking for a named key first refuses "Shift+a" and "Shift+Shift+Tab" and keeps the
        // recursion one level deep. On failure out is left unwritten.
        if (!isNamedKey(key) || !fromName(key, out)) return false;
        out.shift = true;
        return true;
    }
    for (const auto& [keyName, ch] : kNamedKeys) {
        if (nameOrCharacter == keyName) {
            // The whole event is replaced, so a Shift flag left in a reused out does not survive.
            out = KeyEvent{keyName, ch};
            return true;
        }
    }
    const std::vector<char32_t> chars = decodeUtf8(nameOrCharacter);
    // Decoding skips malformed bytes, so one good character with a stray byte beside it would also
    // give one code point; encoding it again and comparing refuses such text. Empty text fails on
    // the count.
    if (chars.size() != 1 || encodeUtf8(chars[0]) != nameOrCharacter) return false;
    // A typed space and the name "Space" give the same event.
    if (chars[0] == U' ') return fromName("Space", out);
    out = KeyEvent{nameOrCharacter, chars[0]};
    return true;
}

std::vector<KeyEvent> KeyNames::fromText(const std::string& utf8) {
    std::vector<KeyEvent> out;
    // Each character is encoded again so that fromName() decides its event: "a b" gives "a",
    // "Space" and "b".
    for (char32_t c : decodeUtf8(utf8)) {
        KeyEvent e;
        if (fromName(encodeUtf8(c), e)) out.push_back(e);
    }
    return out;
}

std::vector<char32_t> KeyNames::decodeUtf8(const std::string& utf8) {
    std::vector<char32_t> out;
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        // The high bits of the lead byte give the number of continuation bytes, each adding 6
        // bits. "Ø" is C3 98: C3 leaves 3 with one byte to follow, and (3 << 6) | 0x18 is 0xD8.
        if (b0 < 0x80) { cp = b0; }
        else if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
        else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
        else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
        else { ++i; continue; }  // stray continuation or invalid lead byte
        if (i + static_cast<size_t>(extra) >= n) break;  // truncated sequence at the end
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (b & 0x3F);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is looked at afresh:
        // C3 41 still yields "A".
        if (!ok) { ++i; continue; }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kMinForLength[4] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the two-byte minimum of 0x80. The sequence is well formed in
        // its bits, so it is skipped as a whole.
        if (cp < kMinForLength[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            i += static_cast<size_t>(extra) + 1;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string KeyNames::encodeUtf8(char32_t cp) {
    std::string s;
    // The smallest form that fits is used: U+20AC takes three bytes, E2 82 AC. A value above
    // U+10FFFF matches no branch and gives an empty string.
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

} // namespace pw
