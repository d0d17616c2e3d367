// Floating-point numbers to and from text in the shortest form that reads back exactly, with the
// behaviour of std::from_chars / std::to_chars, also where the standard library lacks them.
#pragma once

#include <charconv>
#include <string>

namespace pw {

// Reads a number in the general format ("-1.5", "2e3", "inf", "nan") from the front of
// [first, last); ptr is where reading stopped. Like std::from_chars: no leading blanks, no '+',
// invalid_argument when no number starts there, result_out_of_range (value untouched) when it
// does not fit.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);

// Writes the shortest text that reads back as the same value, fixed or scientific, whichever is
// shorter (fixed on a tie), like std::to_chars without a format.
std::to_chars_result floatToChars(char* first, char* last, float value);
std::to_chars_result floatToChars(char* first, char* last, double value);

// The shortest text of the value as a string ("0.1", "1e+06").
std::string floatText(float value);

namespace detail {
// The library-independent versions, used where the standard library has no floating-point
// conversions, and compared with it in the tests where it has.
std::from_chars_result portableFromChars(const char* first, const char* last, float& value);
std::from_chars_result portableFromChars(const char* first, const char* last, double& value);
std::to_chars_result portableToChars(char* first, char* last, float value);
std::to_chars_result portableToChars(char* first, char* last, double value);
} // namespace detail

} // namespace pw
