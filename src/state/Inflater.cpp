// The deflate decoder of Inflater: bits, canonical Huffman codes, stored and compressed blocks.
#include "state/Inflater.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pw {

namespace {

constexpr int kMaxBits = 15;

// A canonical Huffman code: how many codes each length has, and the symbols in code order.
struct Huffman {
    std::array<int, kMaxBits + 1> count{};
    std::vector<int> symbol;
};

// Builds the code of the given code lengths (0: symbol unused); false when the lengths ask for
// more codes than there are (an incomplete code is allowed: its unused codes fail to decode).
bool build(Huffman& h, const std::vector<int>& lengths) {
    h.count.fill(0);
    for (int len : lengths) ++h.count[len];
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
        left = left * 2 - h.count[len];
        if (left < 0) return false;
    }
    std::array<int, kMaxBits + 2> offset{};
    for (int len = 1; len <= kMaxBits; ++len) offset[len + 1] = offset[len] + h.count[len];
    h.symbol.assign(lengths.size(), 0);
    for (size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s] != 0) h.symbol[offset[lengths[s]]++] = static_cast<int>(s);
    return true;
}

class Decoder {
public:
    explicit Decoder(const std::string& data) : data_(data) {}

    bool failed() const { return failed_; }

    // The next need bits (up to 16), least significant first; 0 and failed() when the data ends.
    int bits(int need) {
        uint32_t value = buffer_;
        while (count_ < need) {
            if (pos_ >= data_.size()) {
                failed_ = true;
                return 0;
            }
            value |= uint32_t(static_cast<unsigned char>(data_[pos_++])) << count_;
            count_ += 8;
        }
        buffer_ = value >> need;
        count_ -= need;
        return static_cast<int>(value & ((1u << need) - 1));
    }

    // A byte-aligned byte (the bits left of the current byte dropped first).
    int byte() {
        buffer_ = 0;
        count_ = 0;
        if (pos_ >= data_.size()) {
            failed_ = true;
            return 0;
        }
        return static_cast<unsigned char>(data_[pos_++]);
    }

    // One symbol of the code, or -1 for a code it does not hold.
    int decode(const Huffman& h) {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= bits(1);
            if (failed_) return -1;
            const int count = h.count[len];
            if (code - first < count) return h.symbol[static_cast<size_t>(index + code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    const std::string& data_;
    size_t pos_ = 0;
    uint32_t buffer_ = 0;
    int count_ = 0;
    bool failed_ = false;
};

// Lengths and distances: the base value of each code and its count of extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                               33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The symbols of one compressed block into out until its end code or until out holds want bytes.
bool codes(Decoder& in, const Huffman& literals, const Huffman& distances, std::string& out, size_t want) {
    while (out.size() < want) {
        const int symbol = in.decode(literals);
        if (symbol < 0) return false;
        if (symbol < 256) {
            out += static_cast<char>(symbol);
            continue;
        }
        if (symbol == 256) return true;
        const size_t l = static_cast<size_t>(symbol - 257);
        if (l >= kLengthBase.size()) return false;
        const int length = kLengthBase[l] + in.bits(kLengthExtra[l]);
        const int d = in.decode(distances);
        if (d < 0 || d >= static_cast<int>(kDistanceBase.size())) return false;
        const size_t distance = static_cast<size_t>(kDistanceBase[static_cast<size_t>(d)] +
                                                    in.bits(kDistanceExtra[static_cast<size_t>(d)]));
        if (in.failed() || distance > out.size()) return false;
        for (int i = 0; i < length; ++i) out += out[out.size() - distance];
    }
    return true;
}

bool stored(Decoder& in, std::string& out, size_t want) {
    const int length = in.byte() | (in.byte() << 8);
    const int complement = in.byte() | (in.byte() << 8);
    if (in.failed() || length != (~complement & 0xFFFF)) return false;
    for (int i = 0; i < length && out.size() < want; ++i) {
        out += static_cast<char>(in.byte());
        if (in.failed()) return false;
    }
    return true;
}

bool fixed(Decoder& in, std::string& out, size_t want) {
    static const auto codesOf = [] {
        std::vector<int> lengths(288, 8);
        for (size_t s = 144; s < 256; ++s) lengths[s] = 9;
        for (size_t s = 256; s < 280; ++s) lengths[s] = 7;
        std::array<Huffman, 2> h;
        build(h[0], lengths);
        build(h[1], std::vector<int>(30, 5));
        return h;
    }();
    return codes(in, codesOf[0], codesOf[1], out, want);
}

bool dynamic(Decoder& in, std::string& out, size_t want) {
    const int literalCount = in.bits(5) + 257;
    const int distanceCount = in.bits(5) + 1;
    const int lengthCodeCount = in.bits(4) + 4;
    if (in.failed() || literalCount > 286 || distanceCount > 30) return false;
    static constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::vector<int> lengthLengths(19, 0);
    for (int i = 0; i < lengthCodeCount; ++i) lengthLengths[static_cast<size_t>(kOrder[static_cast<size_t>(i)])] = in.bits(3);
    Huffman lengthCode;
    if (in.failed() || !build(lengthCode, lengthLengths)) return false;
    std::vector<int> lengths;
    const size_t total = static_cast<size_t>(literalCount + distanceCount);
    while (lengths.size() < total) {
        const int symbol = in.decode(lengthCode);
        if (symbol < 0) return false;
        if (symbol < 16) {
            lengths.push_back(symbol);
            continue;
        }
        int repeat = 0, value = 0;
        if (symbol == 16) {
            if (lengths.empty()) return false;
            value = lengths.back();
            repeat = 3 + in.bits(2);
        } else if (symbol == 17) {
            repeat = 3 + in.bits(3);
        } else {
            repeat = 11 + in.bits(7);
        }
        if (in.failed() || lengths.size() + static_cast<size_t>(repeat) > total) return false;
        lengths.insert(lengths.end(), static_cast<size_t>(repeat), value);
    }
    const std::vector<int> literalLengths(lengths.begin(), lengths.begin() + literalCount);
    const std::vector<int> distanceLengths(lengths.begin() + literalCount, lengths.end());
    Huffman literals, distances;
    if (literalLengths[256] == 0 || !build(literals, literalLengths) || !build(distances, distanceLengths)) return false;
    return codes(in, literals, distances, out, want);
}

} // namespace

std::optional<std::string> Inflater::head(const std::string& stream, size_t want) {
    // The zlib header: deflate with a window of at most 32 KiB, a valid check, no preset dictionary.
    if (stream.size() < 2) return std::nullopt;
    const unsigned cmf = static_cast<unsigned char>(stream[0]);
    const unsigned flg = static_cast<unsigned char>(stream[1]);
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20) != 0) return std::nullopt;
    Decoder in(stream);
    in.byte();
    in.byte();
    std::string out;
    bool last = false;
    while (!last && out.size() < want) {
        last = in.bits(1) == 1;
        const int type = in.bits(2);
        bool ok = false;
        if (in.failed()) return std::nullopt;
        if (type == 0) ok = stored(in, out, want);
        else if (type == 1) ok = fixed(in, out, want);
        else if (type == 2) ok = dynamic(in, out, want);
        if (!ok) return std::nullopt;
    }
    return out;
}

} // namespace pw
