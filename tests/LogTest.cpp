// The log keeps lines in order with their severity while captured.
#include "platform/base/Log.h"

#include <gtest/gtest.h>

using namespace pw;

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
