// Makes zlib streams and small RGBA PNG files for the tests of the content check's picture reading.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace pw::test {

// raw compressed by zlib at a level (0: stored blocks only) with a strategy (Z_FIXED: fixed
// Huffman codes, Z_HUFFMAN_ONLY: no back-references, ...).
inline std::string zlibCompress(const std::string& raw, int level, int strategy = Z_DEFAULT_STRATEGY) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy) != Z_OK) throw std::runtime_error("deflateInit2");
    std::string out(deflateBound(&z, raw.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    deflateEnd(&z);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate");
    out.resize(z.total_out);
    return out;
}

// One PNG chunk: length, type, body and CRC.
inline std::string pngChunk(const std::string& type, const std::string& body) {
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
    };
    const std::string typed = type + body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return be32(static_cast<uint32_t>(body.size())) + typed + be32(static_cast<uint32_t>(crc));
}

// An 8-bit RGBA PNG of pixel(x, y), every row without a filter; idat replaces its compressed
// data when given.
inline std::string rgbaPng(int width, int height, const std::function<std::array<uint8_t, 4>(int, int)>& pixel,
                           const std::string* idat = nullptr) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';
        for (int x = 0; x < width; ++x)
            for (uint8_t c : pixel(x, y)) raw += static_cast<char>(c);
    }
    std::string header = pngChunk("IHDR", std::string{char(0), char(0), char(width >> 8), char(width & 0xFF),
                                                      char(0), char(0), char(height >> 8), char(height & 0xFF),
                                                      char(8), char(6), char(0), char(0), char(0)});
    return std::string("\x89PNG\r\n\x1a\n", 8) + header + pngChunk("IDAT", idat ? *idat : zlibCompress(raw, 6)) +
           pngChunk("IEND", "");
}

} // namespace pw::test
