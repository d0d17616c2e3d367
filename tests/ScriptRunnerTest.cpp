// Scripted runs: the script format and its errors.
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptRunnerParse, ReadsEveryCommand) {
    const std::string text =
        "# a comment\n"
        "\n"
        "frames 3\n"
        "  wait 0.5  \n"
        "tap PlayButton\n"
        "tap Letter (3)\n"
        "tap \"Letter \\\"x\\\" (4)\"\n"
        "drag \"Letter (3)\" \"Slot (2)\"\n"
        "drag A B\n"
        "key Backspace\n"
        "key \xC3\x98\n"
        "key \" \"\n"
        "screenshot out dir/shot.png\r\n"
        "quit\n";
    std::vector<ScriptCommand> cmds;
    std::string error;
    ASSERT_TRUE(ScriptRunner::parse(text, cmds, error)) << error;
    ASSERT_EQ(cmds.size(), 12u);
    EXPECT_EQ(cmds[0].kind, Kind::Frames);
    EXPECT_EQ(cmds[0].frames, 3);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[1].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(cmds[1].seconds, 0.5);
    EXPECT_EQ(cmds[2].target, "PlayButton");
    EXPECT_EQ(cmds[3].target, "Letter (3)");
    EXPECT_EQ(cmds[4].target, "Letter \"x\" (4)");
    EXPECT_EQ(cmds[5].kind, Kind::Drag);
    EXPECT_EQ(cmds[5].target, "Letter (3)");
    EXPECT_EQ(cmds[5].target2, "Slot (2)");
    EXPECT_EQ(cmds[6].target2, "B");
    EXPECT_EQ(cmds[7].key.key, "Backspace");
    EXPECT_EQ(cmds[8].key.character, U'\u00D8');
    EXPECT_EQ(cmds[9].key.key, "Space");
    EXPECT_EQ(cmds[10].kind, Kind::Screenshot);
    EXPECT_EQ(cmds[10].target, "out dir/shot.png");
    EXPECT_EQ(cmds[11].kind, Kind::Quit);
    EXPECT_EQ(cmds[11].line, 14);
}

TEST(ScriptRunnerParse, ErrorsNameTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"frames 1\ntapp Button", "script line 2: unknown command 'tapp'"},
        {"frames", "script line 1: frames needs a whole number"},
        {"frames -2", "script line 1: frames needs a whole number"},
        {"frames 2x", "script line 1: frames needs a whole number"},
        {"# c\nwait soon", "script line 2: wait needs seconds"},
        {"wait -1", "script line 1: wait needs seconds"},
        {"wait nan", "script line 1: wait needs seconds"},
        {"tap", "script line 1: tap: a name is missing"},
        {"tap \"Open", "script line 1: tap: a quoted name is not closed"},
        {"tap \"A\" B", "script line 1: tap: expected one name"},
        {"\n\ndrag A", "script line 3: drag needs two names"},
        {"drag \"A B\" C D", "script line 1: drag needs two names"},
        {"drag \"A\"B C", "script line 1: drag: a quoted name must be followed by a space"},
        {"key Enter", "script line 1: key: 'Enter' is neither a named key nor one character"},
        {"key", "script line 1: key: a name is missing"},
        {"screenshot", "script line 1: screenshot: a name is missing"},
        {"quit now", "script line 1: quit takes nothing after it"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::string error;
        EXPECT_FALSE(ScriptRunner::parse(c.text, cmds, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_TRUE(cmds.empty());
    }
    std::vector<ScriptCommand> cmds;
    std::string error;
    EXPECT_FALSE(ScriptRunner::load("/nonexistent/script.txt", cmds, error));
    EXPECT_NE(error.find("cannot read the script /nonexistent/script.txt"), std::string::npos);
}

} // namespace
} // namespace pw
