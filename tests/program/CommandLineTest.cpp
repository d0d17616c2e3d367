// The peekword command line: parsing, and the program's answers to bad options and missing resources.
#include "app/CommandLine.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pw {
namespace {

TEST(CommandLine, ParsesEveryOption) {
    const auto r = CommandLine::parse({"--data-dir", "/tmp/d", "--resources=res", "--editor", "--verbose", "--fullscreen",
                                       "--window", "300x600",
                                       "--lang", "Norwegian", "--seed", "42", "--headless", "--frames=5",
                                       "--screenshot", "out.png", "--script", "in.txt",
                                       "--remote-config", "http://127.0.0.1:8000/config.json",
                                       "--ads", "fill=0.5,delay=0", "--pixel-ratio", "2.75",
                                       "--safe-area=47,0,47.5,21"});
    ASSERT_EQ(r.action, CommandLine::Action::Run) << r.error;
    const CommandLineOptions& o = r.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.resourcesDir, "res");
    EXPECT_TRUE(o.editor);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.windowWidth, 300);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.language, "Norwegian");
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_TRUE(o.headless);
    ASSERT_TRUE(o.frames.has_value());
    EXPECT_EQ(*o.frames, 5);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.script, "in.txt");
    EXPECT_EQ(o.remoteConfig, "http://127.0.0.1:8000/config.json");
    EXPECT_FLOAT_EQ(o.ads.fill, 0.5f);
    EXPECT_FLOAT_EQ(o.ads.loadDelay, 0.0f);
    EXPECT_FLOAT_EQ(o.pixelRatio, 2.75f);
    EXPECT_EQ(o.safeArea, (Insets{47, 0, 47.5f, 21}));

    const auto defaults = CommandLine::parse(std::vector<std::string>{});
    EXPECT_EQ(defaults.action, CommandLine::Action::Run);
    EXPECT_EQ(defaults.options.windowWidth, 540);
    EXPECT_EQ(defaults.options.windowHeight, 960);
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_FALSE(defaults.options.fullscreen);
    EXPECT_FALSE(defaults.options.frames.has_value());
    EXPECT_FALSE(defaults.options.seed.has_value());
    EXPECT_FLOAT_EQ(defaults.options.ads.fill, 1.0f);
    EXPECT_FLOAT_EQ(defaults.options.ads.loadDelay, 0.5f);
    EXPECT_FLOAT_EQ(defaults.options.pixelRatio, 1.0f);
    EXPECT_EQ(defaults.options.safeArea, Insets{});
    EXPECT_EQ(CommandLine::parse({"--frames", "1", "--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(CommandLine::parse({"--version"}).action, CommandLine::Action::Version);
}

TEST(CommandLine, BadUsageNamesTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--window"}, "option --window needs a value"},
        {{"--window", "540"}, "'540' is not WIDTHxHEIGHT"},
        {{"--window", "0x960"}, "'0x960' is not WIDTHxHEIGHT"},
        {{"--window", "540x960x2"}, "is not WIDTHxHEIGHT"},
        {{"--window", "-5x10"}, "is not WIDTHxHEIGHT"},
        {{"--window=99999x10"}, "is not WIDTHxHEIGHT"},
        {{"--frames", "ten"}, "'ten' is not a whole number"},
        {{"--frames", "-1"}, "'-1' is not a whole number"},
        {{"--seed", "1.5"}, "'1.5' is not a whole number"},
        {{"--seed"}, "option --seed needs a value"},
        {{"--data-dir"}, "option --data-dir needs a value"},
        {{"--script="}, "option --script needs a non-empty value"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--ads"}, "option --ads needs a value"},
        {{"--ads", "fill=2"}, "option --ads: fill must lie between 0 and 1"},
        {{"--pixel-ratio"}, "option --pixel-ratio needs a value"},
        {{"--pixel-ratio", "0"}, "'0' is not a number 0.25..8"},
        {{"--pixel-ratio", "3x"}, "'3x' is not a number 0.25..8"},
        {{"--safe-area", "0,47,0"}, "'0,47,0' is not four CSS pixel sizes"},
        {{"--safe-area", "0,47,0,34,1"}, "is not four CSS pixel sizes"},
        {{"--safe-area", "0,-1,0,34"}, "is not four CSS pixel sizes"},
        {{"--safe-area", "a,b,c,d"}, "is not four CSS pixel sizes"},
    };
    for (const Case& c : cases) {
        const auto r = CommandLine::parse(c.args);
        EXPECT_EQ(r.action, CommandLine::Action::Error) << c.message;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << "got: " << r.error;
    }
}

TEST(CommandLine, HelpListsEveryOptionAndTheScriptFormat) {
    const std::string help = CommandLine::helpText();
    for (const char* word : {"--data-dir", "--resources", "--editor", "--verbose", "--fullscreen", "--window", "--lang", "--seed",
                             "--headless", "--frames", "--screenshot", "--script", "--remote-config", "--ads",
                             "--pixel-ratio", "--safe-area", "--help", "--version", "frames N", "window WxH", "check-layout",
                             "wait SECONDS", "tap NAME", "drag NAME NAME", "key KEY", "screenshot PATH", "quit"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    EXPECT_EQ(CommandLine::versionText(), std::string("peekword ") + PEEKWORD_VERSION);
}

TEST(CommandLine, ProgramAnswersBadOptionsAndMissingResources) {
    test::TempDir temp;
    const std::filesystem::path dir = temp.path();
    std::filesystem::create_directories(dir / "empty");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, 2, "unknown option '--bogus'"},
        {{"--window", "big"}, 2, "'big' is not WIDTHxHEIGHT"},
        {{"--headless", "--frames"}, 2, "option --frames needs a value"},
        {{"--resources", (dir / "nowhere").string(), "--headless"}, 1, "does not exist"},
        {{"--resources", (dir / "empty").string(), "--headless"}, 1, "has no scenes/ folder"},
        {{"--help"}, 0, "--screenshot PNG"},
        {{"--version"}, 0, std::string("peekword ") + PEEKWORD_VERSION},
    };
    for (const Case& c : cases) {
        const test::ProgramResult r = test::runProgram(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << ": " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        if (c.exitCode == 2) {
            EXPECT_NE(r.output.find("--help"), std::string::npos) << r.output;
        }
    }
}

TEST(CommandLine, TheTerminalShowsOnlyErrorsUnlessVerboseAndTheLogFileHasEverything) {
    test::TempDir temp;
    const std::string resources = std::string(PEEKWORD_SOURCE_DIR) + "/resources";
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        const std::string data = temp.file(verbose ? "verbose" : "quiet");
        std::vector<std::string> args{"--headless", "--frames", "3", "--resources", resources, "--data-dir", data};
        if (verbose) args.push_back("--verbose");
        const test::ProgramResult r = test::runProgram(args);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("new level") != std::string::npos, verbose) << r.output;
        std::ifstream log(data + "/peekword.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("new level"), std::string::npos) << "the whole log is in the data folder";
    }
    // An error still reaches the terminal.
    const std::string script = temp.file("bad.txt");
    std::ofstream(script) << "tap Nobody\n";
    const test::ProgramResult r =
        test::runProgram({"--headless", "--resources", resources, "--data-dir", temp.file("e"), "--script", script});
    EXPECT_NE(r.output.find("no object named 'Nobody'"), std::string::npos) << r.output;
}

} // namespace
} // namespace pw
