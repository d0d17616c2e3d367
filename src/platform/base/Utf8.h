// Strict UTF-8 encoding and decoding of code points (the game keeps letters as char32_t).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pw::utf8 {

// Decodes a whole string. Malformed input (overlong forms, encoded surrogates, code points above
// U+10FFFF, stray or missing continuation bytes) sets *ok to false; each bad byte then becomes
// U+FFFD in the result. *ok is true otherwise.
std::u32string decode(const std::string& text, bool* ok = nullptr);

// Decodes the one sequence that starts at data[pos] (size bytes in all) and moves pos past it.
// Returns nullopt and leaves pos alone when the sequence is malformed or runs past the end.
std::optional<char32_t> decodeOne(const uint8_t* data, size_t size, size_t& pos);

// Length of the sequence a lead byte starts (1 to 4), or 0 for a byte that cannot lead one.
size_t sequenceLength(uint8_t lead);

// Encodes code points. A surrogate or a value above U+10FFFF, which UTF-8 cannot carry, is
// written as U+FFFD.
std::string encode(const std::u32string& text);
std::string encode(char32_t c);

// Appends the encoding of c to out (same rules as encode).
void append(std::string& out, char32_t c);

} // namespace pw::utf8
