// Key events from names and UTF-8 text.
#include "platform/input/KeyNames.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(KeyNames, DecodesUtf8AndSkipsMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    const Case cases[] = {
        {"abc", {U'a', U'b', U'c'}},
        {"\xC3\xA6\xC3\xB8\xC3\xA5", {U'\u00E6', U'\u00F8', U'\u00E5'}},   // æøå
        {"\xE2\x82\xAC", {U'\u20AC'}},                                     // euro sign
        {"\xF0\x9F\x8D\x8E", {U'\U0001F34E'}},                             // an apple
        {"a\x80z", {U'a', U'z'}},                                          // stray continuation byte
        {"a\xC3", {U'a'}},                                                 // cut-off sequence
        {"\xC0\xAF", {}},                                                  // overlong slash
        {"\xED\xA0\x80x", {U'x'}},                                         // surrogate
        {"\xF4\x90\x80\x80", {}},                                          // past U+10FFFF
        {"\xFFq", {U'q'}},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyNames::decodeUtf8(c.text), c.expected) << c.text;
    for (char32_t cp : {U'a', U'\u00D8', U'\u20AC', U'\U0001F34E'})
        EXPECT_EQ(KeyNames::decodeUtf8(KeyNames::encodeUtf8(cp)), std::vector<char32_t>{cp});
}

TEST(KeyNames, NamesAndSingleCharactersMakeKeyEvents) {
    struct Case {
        std::string name;
        bool ok;
        std::string key;
        char32_t character;
    };
    const Case cases[] = {
        {"Backspace", true, "Backspace", 0}, {"Return", true, "Return", 0}, {"Space", true, "Space", U' '},
        {" ", true, "Space", U' '},          {"a", true, "a", U'a'},        {"\xC3\x98", true, "\xC3\x98", U'\u00D8'},
        {"ab", false, "", 0},                {"", false, "", 0},            {"backspace", false, "", 0},
        {"\xC3", false, "", 0},
    };
    for (const Case& c : cases) {
        KeyEvent e;
        EXPECT_EQ(KeyNames::fromName(c.name, e), c.ok) << c.name;
        if (!c.ok) continue;
        EXPECT_EQ(e.key, c.key) << c.name;
        EXPECT_EQ(e.character, c.character) << c.name;
    }
    const auto typed = KeyNames::fromText("h\xC3\xA5");
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[1].key, "\xC3\xA5");
    EXPECT_EQ(typed[1].character, U'\u00E5');
}

} // namespace
} // namespace pw
