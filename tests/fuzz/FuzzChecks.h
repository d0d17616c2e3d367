// What each fuzz target checks on one input, shared by the libFuzzer targets and the unit tests
// that replay the seed files and the inputs fuzzing once found. Each returns an empty string when
// the input was handled soundly (accepted, or refused with a reason), else what went wrong.
// Crashes, sanitizer reports and exceptions that escape are faults as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pw::fuzz {

// The save file reader: accepted input writes back, and what was written reads back to a record
// that writes the same bytes again (bytes, not values: a NaN float is not equal to itself).
std::string checkSaveFile(const uint8_t* data, size_t size);

// The scene loader on a scene file's text, against the shipped resources: a refused scene names
// itself in the message.
std::string checkSceneFile(const uint8_t* data, size_t size);

// A localization file's text: the strings read, and every answer decodes to letters that encode
// and decode to the same letters again.
std::string checkLocalizationFile(const uint8_t* data, size_t size);

// A level list's text: every entry kept decodes to a category of the table and a level from 1.
std::string checkLevelList(const uint8_t* data, size_t size);

} // namespace pw::fuzz
