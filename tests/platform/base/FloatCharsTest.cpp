// Tests for the floating-point text conversions: shortest exact output, the general input
// format, and agreement of the portable versions with the standard library's where it has them.
#include "platform/base/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

template <class T>
std::string portableText(T v) {
    char buf[64];
    auto r = pw::detail::portableToChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

template <class T>
std::string text(T v) {
    char buf[64];
    auto r = pw::floatToChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

TEST(FloatChars, ShortestFormsOfFloats) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {0.0f, "0"},          {-0.0f, "-0"},       {1.0f, "1"},           {0.1f, "0.1"},
        {-2.5f, "-2.5"},      {100.0f, "100"},     {1e6f, "1e+06"},       {123456.0f, "123456"},
        {1.5e-5f, "1.5e-05"}, {0.001f, "0.001"},   {0.0001f, "1e-04"},   {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},    {0.7f, "0.7"},       {16777216.0f, "16777216"}, {1e10f, "1e+10"}, {-883310723072.0f, "-883310723072"},
        {std::numeric_limits<float>::infinity(), "inf"}, {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portableText(c.value), c.expected) << c.expected;
        EXPECT_EQ(text(c.value), c.expected) << c.expected;
    }
    EXPECT_EQ(portableText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(FloatChars, ShortestFormsOfDoubles) {
    EXPECT_EQ(portableText(0.1), "0.1");
    EXPECT_EQ(portableText(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(portableText(1e22), "1e+22");
    EXPECT_EQ(portableText(5e-324), "5e-324");
    EXPECT_EQ(portableText(1.7976931348623157e308), "1.7976931348623157e+308");
}

TEST(FloatChars, EveryOutputReadsBackAsTheSameValue) {
    std::mt19937 gen(7);
    for (int i = 0; i < 20000; ++i) {
        const uint32_t bits = static_cast<uint32_t>(gen());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        const std::string s = portableText(f);
        float back = 0;
        auto r = pw::detail::portableFromChars(s.data(), s.data() + s.size(), back);
        ASSERT_EQ(r.ec, std::errc()) << s;
        ASSERT_EQ(r.ptr, s.data() + s.size()) << s;
        ASSERT_EQ(std::memcmp(&back, &f, sizeof f), 0) << s;
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
TEST(FloatChars, PortableOutputMatchesTheStandardLibrary) {
    std::mt19937_64 gen(11);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t r = gen();
        const uint32_t fbits = static_cast<uint32_t>(r);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        double d;
        std::memcpy(&d, &r, sizeof d);
        // Also short decimals, the values games actually store.
        const float decimal = static_cast<float>(r % 100000) / 1000.0f;
        for (float v : {f, decimal}) {
            if (std::isnan(v)) continue;
            char buf[64];
            auto res = std::to_chars(buf, buf + sizeof buf, v);
            ASSERT_EQ(portableText(v), std::string(buf, res.ptr));
        }
        if (!std::isnan(d)) {
            char buf[64];
            auto res = std::to_chars(buf, buf + sizeof buf, d);
            ASSERT_EQ(portableText(d), std::string(buf, res.ptr));
        }
    }
}
#endif

TEST(FloatChars, ReadsTheGeneralFormatLikeFromChars) {
    struct Case {
        const char* input;
        std::errc ec;
        size_t consumed;
        float value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"1.5", std::errc(), 3, 1.5f},
        {"-0.25", std::errc(), 5, -0.25f},
        {".5", std::errc(), 2, 0.5f},
        {"5.", std::errc(), 2, 5.0f},
        {"2e3", std::errc(), 3, 2000.0f},
        {"2E-1", std::errc(), 4, 0.2f},
        {"7e", std::errc(), 1, 7.0f},     // an exponent without digits is not read
        {"7e+", std::errc(), 1, 7.0f},
        {"3x", std::errc(), 1, 3.0f},     // reading stops at the first character that is not part of it
        {"inf", std::errc(), 3, inf},
        {"-Infinity", std::errc(), 9, -inf},
        {"", std::errc::invalid_argument, 0, 9.0f},
        {"+1", std::errc::invalid_argument, 0, 9.0f},
        {" 1", std::errc::invalid_argument, 0, 9.0f},
        {"-", std::errc::invalid_argument, 0, 9.0f},
        {".", std::errc::invalid_argument, 0, 9.0f},
        {"e5", std::errc::invalid_argument, 0, 9.0f},
        {"1e40", std::errc::result_out_of_range, 4, 9.0f},  // the value is left as it was
    };
    for (const Case& c : cases) {
        for (bool portable : {true, false}) {
            float v = 9.0f;
            const char* end = c.input + std::strlen(c.input);
            auto r = portable ? pw::detail::portableFromChars(c.input, end, v) : pw::floatFromChars(c.input, end, v);
            EXPECT_EQ(r.ec, c.ec) << c.input;
            if (c.ec != std::errc::invalid_argument) {
                EXPECT_EQ(r.ptr, c.input + c.consumed) << c.input;
            }
            EXPECT_EQ(v, c.value) << c.input;
        }
    }
    float v = 0;
    const char nan[] = "nan(42)";
    auto r = pw::detail::portableFromChars(nan, nan + 7, v);
    EXPECT_EQ(r.ptr, nan + 7);
    EXPECT_TRUE(std::isnan(v));
    double d = 0;
    const char big[] = "1e300";
    EXPECT_EQ(pw::detail::portableFromChars(big, big + 5, d).ec, std::errc());
    EXPECT_EQ(d, 1e300);
}

TEST(FloatChars, TooSmallBufferIsReported) {
    char buf[3];
    auto r = pw::detail::portableToChars(buf, buf + sizeof buf, 0.125f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}

} // namespace
