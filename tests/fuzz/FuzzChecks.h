// What each fuzz target checks on one input, shared by the libFuzzer targets and the unit tests
// that replay the seed files and the inputs fuzzing once found. Each returns an empty string when
// the input was handled soundly (accepted or refused with a reason), else what went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pw::fuzz {

// The save file reader: accepted input writes back, and what was written reads back to a record
// that writes the same bytes again (bytes, not values: a NaN float is not equal to itself).
std::string checkSaveFile(const uint8_t* data, size_t size);

} // namespace pw::fuzz
