// Floating-point numbers to and from text in the shortest form that reads back exactly, with the
// behaviour of std::from_chars / std::to_chars, also where the standard library lacks them.
#include "platform/base/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define PW_STD_FLOAT_CHARS 1
#else
#define PW_STD_FLOAT_CHARS 0
#endif

namespace pw {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWithNoCase(const char* p, const char* last, const char* word) {
    const size_t n = std::strlen(word);
    if (static_cast<size_t>(last - p) < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = p[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// The length of the number in the general format at the front of [first, last), 0 if none.
size_t scanGeneral(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    if (startsWithNoCase(p, last, "infinity")) return static_cast<size_t>(p + 8 - first);
    if (startsWithNoCase(p, last, "inf")) return static_cast<size_t>(p + 3 - first);
    if (startsWithNoCase(p, last, "nan")) {
        p += 3;
        // An optional "(chars)" of letters, digits and underscores belongs to it when it closes.
        if (p < last && *p == '(') {
            const char* q = p + 1;
            while (q < last && (isDigit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z'))) ++q;
            if (q < last && *q == ')') p = q + 1;
        }
        return static_cast<size_t>(p - first);
    }
    size_t digits = 0;
    while (p < last && isDigit(*p)) ++p, ++digits;
    if (p < last && *p == '.') {
        ++p;
        while (p < last && isDigit(*p)) ++p, ++digits;
    }
    if (digits == 0) return 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (q < last && isDigit(*q)) {
            while (q < last && isDigit(*q)) ++q;
            p = q;
        }
    }
    return static_cast<size_t>(p - first);
}

template <class T>
T parseScanned(const std::string& text, char** end) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text.c_str(), end);
    } else {
        return std::strtod(text.c_str(), end);
    }
}

template <class T>
std::from_chars_result fromCharsPortable(const char* first, const char* last, T& value) {
    const size_t n = scanGeneral(first, last);
    if (n == 0) return {first, std::errc::invalid_argument};
    const std::string text(first, n);
    char* end = nullptr;
    errno = 0;
    const T parsed = parseScanned<T>(text, &end);
    if (end != text.c_str() + n) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) {
        // Overflow, or an underflow that lost the value: both are out of range; a tiny value
        // that still has a subnormal form is kept.
        if (std::isinf(parsed) || parsed == 0) return {first + n, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + n, std::errc()};
}

// The value correctly rounded to a number of significant digits, as digits and exponent.
void roundedDigits(double value, int precision, std::string& digits, int& exponent) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    // buf is "d.ddde±XX".
    digits.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    exponent = std::atoi(p + 1);
}

template <class T>
T readBack(const char* text) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// The shortest decimal digits (no sign, no point) and exponent (value = d.ddd × 10^exponent)
// of a finite, non-zero, positive value that read back as exactly that value.
template <class T>
void shortestDigits(T value, std::string& digits, int& exponent) {
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    for (int precision = 1; precision <= kMaxDigits; ++precision) {
        std::string d;
        int e = 0;
        roundedDigits(static_cast<double>(value), precision, d, e);
        // The correctly rounded digits, or a neighbour one unit away in the last place when only
        // that one reads back (the interval of a power of two is lopsided).
        std::string best;
        int bestExponent = 0;
        long double bestDistance = 0;
        for (int delta : {0, -1, 1}) {
            std::string c = d;
            int ce = e;
            if (delta != 0) {
                // Adds delta to the last digit with carries; skips candidates that change length.
                int i = static_cast<int>(c.size()) - 1;
                int carry = delta;
                while (i >= 0 && carry != 0) {
                    int digit = c[static_cast<size_t>(i)] - '0' + carry;
                    carry = digit < 0 ? -1 : (digit > 9 ? 1 : 0);
                    digit = (digit + 10) % 10;
                    c[static_cast<size_t>(i)] = static_cast<char>('0' + digit);
                    --i;
                }
                if (carry != 0 || c[0] == '0') continue;
            }
            std::string text = c.substr(0, 1);
            if (c.size() > 1) text.append(".").append(c, 1);
            text.append("e").append(std::to_string(ce));
            const T back = readBack<T>(text.c_str());
            if (back != value) continue;
            const long double distance = std::fabs(std::strtold(text.c_str(), nullptr) - static_cast<long double>(value));
            if (best.empty() || distance < bestDistance) {
                best = c;
                bestExponent = ce;
                bestDistance = distance;
            }
        }
        if (!best.empty()) {
            while (best.size() > 1 && best.back() == '0') best.pop_back();
            digits = best;
            exponent = bestExponent;
            return;
        }
    }
    roundedDigits(static_cast<double>(value), kMaxDigits, digits, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The fixed form of the shortest digits. A whole number is written exactly, all its digits, as
// printf's %.0f does, rather than padded with zeros.
std::string fixedForm(double value, const std::string& digits, int exponent) {
    const int n = static_cast<int>(digits.size());
    if (exponent >= n - 1) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
    if (exponent >= 0)
        return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
}

std::string scientificForm(const std::string& digits, int exponent) {
    std::string s = digits.substr(0, 1);
    if (digits.size() > 1) s.append(".").append(digits, 1);
    s += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) s += "0";
    s += std::to_string(magnitude);
    return s;
}

template <class T>
std::to_chars_result toCharsPortable(char* first, char* last, T value) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        std::string digits;
        int exponent = 0;
        shortestDigits<T>(std::fabs(value), digits, exponent);
        std::string fixed = fixedForm(std::fabs(static_cast<double>(value)), digits, exponent);
        std::string scientific = scientificForm(digits, exponent);
        text = scientific.size() < fixed.size() ? scientific : fixed;
        if (value < 0) text.insert(text.begin(), '-');
    }
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

} // namespace

namespace detail {
std::from_chars_result portableFromChars(const char* first, const char* last, float& value) {
    return fromCharsPortable(first, last, value);
}
std::from_chars_result portableFromChars(const char* first, const char* last, double& value) {
    return fromCharsPortable(first, last, value);
}
std::to_chars_result portableToChars(char* first, char* last, float value) { return toCharsPortable(first, last, value); }
std::to_chars_result portableToChars(char* first, char* last, double value) { return toCharsPortable(first, last, value); }
} // namespace detail

std::string floatText(float value) {
    char buf[64];
    const auto [end, ec] = floatToChars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

#if PW_STD_FLOAT_CHARS
std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}
std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}
std::to_chars_result floatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::to_chars_result floatToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
#else
std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return fromCharsPortable(first, last, value);
}
std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return fromCharsPortable(first, last, value);
}
std::to_chars_result floatToChars(char* first, char* last, float value) { return toCharsPortable(first, last, value); }
std::to_chars_result floatToChars(char* first, char* last, double value) { return toCharsPortable(first, last, value); }
#endif

} // namespace pw
