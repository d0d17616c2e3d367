// Strict UTF-8 decoding and encoding of the letters the game stores as code points.
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

using namespace pw;

TEST(Utf8, DecodesValidTextOfEveryLength) {
    struct Case { std::string bytes; std::u32string text; };
    const Case cases[] = {
        {"", U""},
        {std::string("A\0B", 3), std::u32string(U"A\0B", 3)},
        {"\x7F", U"\x7F"},
        {"\xC2\x80", U"\u0080"},
        {"\xC3\x86\xC3\x98\xC3\x85", U"ÆØÅ"},
        {"\xDF\xBF", U"\u07FF"},
        {"\xE0\xA0\x80", U"\u0800"},
        {"\xE2\x82\xAC", U"€"},
        {"\xEF\xBF\xBF", U"\uFFFF"},
        {"\xF0\x90\x80\x80", U"\U00010000"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(utf8::decode(c.bytes, &ok), c.text);
        EXPECT_TRUE(ok);
        EXPECT_EQ(utf8::encode(c.text), c.bytes);
    }
}

TEST(Utf8, RejectsMalformedSequences) {
    const std::string cases[] = {
        "\x80",             // stray continuation byte
        "\xC3",             // cut after the lead byte
        "\xE2\x82",         // cut inside a 3-byte sequence
        "\xC3\x41",         // lead byte followed by a non-continuation
        "\xC0\x80",         // overlong NUL
        "\xC1\xBF",         // overlong 2-byte
        "\xE0\x9F\xBF",     // overlong 3-byte
        "\xF0\x8F\xBF\xBF", // overlong 4-byte
        "\xED\xA0\x80",     // encoded high surrogate
        "\xED\xBF\xBF",     // encoded low surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        bool ok = true;
        const std::u32string text = utf8::decode("a" + bytes + "b", &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(text.front(), U'a');
        EXPECT_EQ(text.back(), U'b');
        EXPECT_NE(text.find(U'\uFFFD'), std::u32string::npos);
        size_t pos = 0;
        EXPECT_FALSE(utf8::decodeOne(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pos));
        EXPECT_EQ(pos, 0u);
    }
}

TEST(Utf8, DecodeOneStepsThroughASequenceAndStopsAtTheEnd) {
    const std::string bytes = "K\xC3\x98\xE2\x82\xAC";
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t pos = 0;
    EXPECT_EQ(utf8::decodeOne(data, bytes.size(), pos), U'K');
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(utf8::decodeOne(data, bytes.size(), pos), U'Ø');
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(utf8::decodeOne(data, bytes.size(), pos), U'€');
    EXPECT_EQ(pos, 6u);
    EXPECT_FALSE(utf8::decodeOne(data, bytes.size(), pos));
    pos = 1;
    EXPECT_FALSE(utf8::decodeOne(data, 2, pos)); // the 2-byte sequence is cut by the size
    EXPECT_EQ(pos, 1u);
}

TEST(Utf8, CodePointsUtf8CannotCarryBecomeTheReplacementCharacter) {
    EXPECT_EQ(utf8::encode(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::encode(char32_t{0xDFFF}), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::encode(char32_t{0x110000}), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::encode(U'Ø'), "\xC3\x98");
    EXPECT_EQ(utf8::encode(U'\0'), std::string(1, '\0'));
}
