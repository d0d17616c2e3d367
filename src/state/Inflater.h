// Decompresses the start of a zlib stream: the content check reads the first pixel of a picture.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace pw {

// The game's core is built for the browser as well, where no zlib library is linked, so the
// content check brings its own small decoder of the deflate format (stored, fixed and dynamic
// Huffman blocks). It is made for reading a few bytes of a trusted file, not for speed.
class Inflater {
public:
    // The first bytes that stream (a zlib header, deflate blocks) decompresses to: at least want
    // of them, or all of them when the stream ends before. nullopt when the header or a block is
    // malformed, or the data ends in the middle of a block before want bytes are out.
    static std::optional<std::string> head(const std::string& stream, size_t want);
};

} // namespace pw
