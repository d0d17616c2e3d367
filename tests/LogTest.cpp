// The log keeps lines in order with their severity while captured.
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace pw;

// Sends lines through the log and checks the places where they can be seen: a Log::Capture, the
// log file and stderr. A line is escaped when it is written, so the captured text and the text in
// the file are already escaped. The file, verbosity and spoiler settings belong to the whole
// process, so the tests that change them set them back before they end.
TEST(Log, CaptureKeepsLinesAndSeverity) {
    Log::Capture capture;
    Log::info("first");
    Log::error("second");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].text, "first");
    EXPECT_EQ(capture.lines()[0].severity, LogSeverity::Plain);
    EXPECT_EQ(capture.lines()[1].severity, LogSeverity::Error);
    EXPECT_TRUE(capture.contains("seco"));
    EXPECT_FALSE(capture.contains("third"));
}

TEST(Log, AnAnswerLineGoesToTheFileAndToStderrOnlyWhereTheTerminalAskedForEveryLine) {
    struct Case {
        const char* run;
        bool verbose;
        bool spoilersShown;
        bool plainOnStderr;
        bool spoilerOnStderr;
    };
    // Verbose output alone brings the plain line to stderr but not the spoiler, as the last row
    // shows; with spoilers shown as well, both appear. The file gets both lines in each row.
    const Case cases[] = {
        {"a terminal", false, false, false, false},
        {"a terminal with --verbose", true, true, true, true},
        {"the browser's console (every other line)", true, false, true, false},
    };
    const std::string file = ::testing::TempDir() + "/log-spoilers.log";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        Log::setFile(file, true);
        Log::setVerbose(c.verbose);
        Log::setSpoilersShown(c.spoilersShown);
        ::testing::internal::CaptureStderr();
        Log::info("a plain line");
        Log::spoiler("CreateLetterBoxes APPLE");
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        Log::setFile("");
        Log::setVerbose(false);
        Log::setSpoilersShown(false);
        EXPECT_EQ(stderrText.find("a plain line") != std::string::npos, c.plainOnStderr) << stderrText;
        EXPECT_EQ(stderrText.find("APPLE") != std::string::npos, c.spoilerOnStderr) << stderrText;
        std::ifstream in(file);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(written.find("a plain line\nCreateLetterBoxes APPLE\n"), std::string::npos) << "the file has every line";
    }
}
