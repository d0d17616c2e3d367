// The log keeps lines in order with their severity while captured; text from outside cannot forge
// a line or reach the terminal as a control sequence; a log file that is no regular file is not
// waited for.
#include "platform/base/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

using namespace pw;
using pw::test::TempDir;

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

TEST(Log, ControlCharactersAndMalformedBytesAreEscapedAndUtf8IsKept) {
    struct Case {
        const char* what;
        std::string raw;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"plain text", "level 307 loaded", "level 307 loaded"},
        {"a newline that would start a forged line", "key\n[error] FORGED", "key\\n[error] FORGED"},
        {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
        {"a terminal escape sequence", "\x1b[31mred", "\\x1b[31mred"},
        {"NUL, BEL and DEL", std::string("a\0b\x07" "c\x7f", 6), "a\\x00b\\x07c\\x7f"},
        {"Norwegian letters and an emoji stay", "Frukt og grønt: ÆØÅ 🍎", "Frukt og grønt: ÆØÅ 🍎"},
        {"a C1 control in UTF-8", "a\xc2\x9b" "31m", "a\\u009b31m"},
        {"a line separator that a viewer may break at", "key\xe2\x80\xa8[error] FORGED", "key\\u2028[error] FORGED"},
        {"a paragraph separator", "a\xe2\x80\xa9" "b", "a\\u2029b"},
        {"the bidirectional embeddings and overrides", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae",
         "\\u202a\\u202b\\u202c\\u202d\\u202e"},
        {"the bidirectional isolates", "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
        {"the characters next to them stay", "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
         "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        {"a lone continuation byte", "a\x80z", "a\\x80z"},
        {"a truncated sequence at the end", "ok\xe2\x82", "ok\\xe2\\x82"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"an encoded surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"a byte that never starts a sequence", "\xff\xfe", "\\xff\\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Log::escaped(c.raw), c.shown);
        Log::Capture capture;
        Log::error(c.raw);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, c.shown) << "every line is escaped where it is written";
    }
}

TEST(Log, TheLogFileHoldsOneLineForEachCallWhateverTheTextHolds) {
    TempDir dir;
    const std::string path = dir.file("peekword.log");
    Log::setFile(path, true);
    {
        Log::Capture capture;
        Log::info("first");
        Log::info("remote key \"\n[error] FORGED\x1b]0;title\x07\" is not a number");
        Log::error(std::string("bad \xff byte\r\n", 12));
    }
    Log::setFile("");
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], "remote key \"\\n[error] FORGED\\x1b]0;title\\x07\" is not a number");
    EXPECT_EQ(lines[2], "[error] bad \\xff byte\\r\\n");
    for (const std::string& line : lines)
        for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "a raw control byte in: " << line;
}

TEST(Log, ALogFileThatIsAFifoIsNotWaitedFor) {
    TempDir dir;
    const std::string path = dir.file("peekword.log");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    auto opened = std::async(std::launch::async, [&] {
        Log::Capture capture;
        Log::setFile(path, true);
        Log::info("after the open");
        Log::setFile("");
        return capture.contains("cannot write the log file");
    });
    const bool done = opened.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!done) {
        // Release the open that waits for a reader, and read until the writer is done, so that
        // the test can end.
        const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        opened.wait();
        ::close(reader);
    }
    EXPECT_TRUE(done) << "opening the log waited for a reader of the FIFO";
    EXPECT_TRUE(opened.get()) << "the log says that it cannot write there";
}

TEST(Log, AnAnswerLineGoesToTheFileAndToStderrOnlyWhereTheTerminalAskedForEveryLine) {
    struct Case {
        const char* run;
        bool verbose;
        bool spoilersShown;
        bool plainOnStderr;
        bool spoilerOnStderr;
    };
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
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(written.find("a plain line\nCreateLetterBoxes APPLE\n"), std::string::npos) << "the file has every line";
    }
}
