// The analytics summary tool: counts, levels reached, hints per level, where sessions stop, and
// malformed lines counted and skipped.
#include "app/AnalyticsSummary.h"
#include "app/Tools.h"
#include "support/StateTestSupport.h"

#include <sstream>

namespace pw::test {
namespace {

std::string sdk(const std::string& time, const std::string& type, const std::string& name, const std::string& p = "{}") {
    return R"({"time":")" + time + R"(","service":"sdk","type":")" + type + R"(","name":")" + name +
           R"(","parameters":)" + p + "}\n";
}
std::string engine(const std::string& time, const std::string& name, const std::string& p) {
    return R"({"time":")" + time + R"(","service":"engine","type":"event","name":")" + name + R"(","parameters":)" + p +
           "}\n";
}
// One advance as the game records it with consent: the SDK's progress, then the engine's event.
std::string advance(const std::string& time, int idx, int level) {
    return sdk(time, "event", "progress",
               R"({"currentLevelIdx":)" + std::to_string(idx) + R"(,"levelList":2,"combinedLevel":)" +
                   std::to_string(level) + "}") +
           engine(time, "levelComplete",
                  R"({"currentCategoryIdx":)" + std::to_string(level / 100) + R"(,"currentLevel":)" +
                      std::to_string(level % 100) + R"(,"currentCombinedLevel":)" + std::to_string(level) +
                      R"(,"currentLevelIdx":)" + std::to_string(idx) + R"(,"currentLevelList":2})");
}
std::string start(const std::string& time) {
    return sdk(time, "setting", "analyticsCollectionEnabled", R"({"enabled":true})") +
           sdk(time, "setting", "sessionTimeoutDuration", R"({"milliseconds":1800000})") + sdk(time, "event", "login") +
           sdk(time, "userProperty", "Language", R"({"value":"English"})");
}

const std::string kDay = "2026-05-01T";

TEST(AnalyticsSummaryTool, CountsLevelsHintsAndStopsAndSkipsMalformedLines) {
    std::string file;
    // First run: two advances, a hint bought on 305 (both services record it), then a malformed line.
    file += start(kDay + "10:00:00.000Z");
    file += advance(kDay + "10:01:00.000Z", 1, 305);
    file += sdk(kDay + "10:02:00.000Z", "event", "CheatRemoveLetter", R"({"atLevel":305})");
    file += engine(kDay + "10:02:00.000Z", "cheatRemoveLetter", R"({"combinedLevel":305,"currency":40})");
    file += "{\"time\": \"broken\n";                                       // not JSON
    file += "[1, 2]\n";                                                   // not an object
    file += R"({"time":"2026-05-01T10:03:00.000Z","parameters":{}})" "\n";  // no name
    file += R"({"name":"x","parameters":[1]})" "\n";                      // parameters not an object
    file += "\n";                                                         // blank: not a record at all
    file += advance(kDay + "10:04:00.000Z", 2, 112);
    // Second run with consent: one more advance, a skip bought by the engine only.
    file += start(kDay + "11:00:00.000Z");
    file += advance(kDay + "11:01:00.000Z", 3, 801);
    file += engine(kDay + "11:02:00.000Z", "cheatSkipLevel", R"({"combinedLevel":801,"currency":0})");
    // Long pause without a new login: a third session, which reaches 112 again.
    file += advance(kDay + "13:00:00.000Z", 4, 112);
    // An older line without service and type counts as the engine's event.
    file += R"({"time":"2026-05-01T13:01:00.000Z","name":"gameComplete","parameters":{"currentCombinedLevel":112,"currency":5}})" "\n";

    std::istringstream in(file);
    const AnalyticsSummary s = AnalyticsSummary::read(in);
    EXPECT_EQ(s.malformedLines, (std::vector<int>{9, 10, 11, 12}));
    EXPECT_EQ(s.lines, 24);  // every non-blank line, malformed ones included
    using Key = std::tuple<std::string, std::string, std::string>;
    EXPECT_EQ(s.records.at(Key{"sdk", "event", "login"}), 2);
    EXPECT_EQ(s.records.at(Key{"sdk", "event", "progress"}), 4);
    EXPECT_EQ(s.records.at(Key{"engine", "event", "levelComplete"}), 4);
    EXPECT_EQ(s.records.at(Key{"engine", "event", "gameComplete"}), 1);
    EXPECT_EQ(s.records.at(Key{"sdk", "userProperty", "Language"}), 2);
    EXPECT_EQ(s.levelsReached, (std::map<int, int>{{112, 2}, {305, 1}, {801, 1}})) << "each advance counts once";
    EXPECT_EQ(s.highestListPosition, 4);
    EXPECT_EQ(s.hintsPerLevel, (std::map<int, std::map<std::string, int>>{{305, {{"RemoveLetter", 1}}},
                                                                           {801, {{"SkipLevel", 1}}}}));
    EXPECT_EQ(s.sessions, 3);
    EXPECT_EQ(s.stops, (std::map<int, int>{{112, 2}, {801, 1}}));

    std::ostringstream out;
    s.print(out);
    const std::string text = out.str();
    for (const char* part : {"4 malformed and skipped (lines 9, 10, 11, 12)", "Levels reached: 4 advances to 3 levels",
                             "furthest list position 4", "RemoveLetter 1", "SkipLevel 1", "Where players stop: 3 sessions",
                             " 112     2 last level reached"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST(AnalyticsSummaryTool, RunsOnTheDataFolderAndSaysWhenThereIsNoFile) {
    TempDir dir;
    std::ostringstream out, err;
    EXPECT_EQ(Tools::run({"analytics"}, dir.path(), "", out, err), 1);
    EXPECT_NE(err.str().find("no analytics file at " + dir.file("analytics.jsonl")), std::string::npos);
    EXPECT_EQ(Tools::run({"analytics", "extra"}, dir.path(), "", out, err), 64);

    DataFiles::setDirectory(dir.path());
    AnalyticsService::CustomEvent("levelComplete", {{"currentCombinedLevel", 203}, {"currentLevelIdx", 7}});
    writeText(dir.file("analytics.jsonl"), readText(dir.file("analytics.jsonl")) + "garbage\n");
    DataFiles::setDirectory("");
    out.str("");
    EXPECT_EQ(Tools::run({"analytics"}, dir.path(), "", out, err), 0);
    EXPECT_NE(out.str().find("2 records, 1 malformed and skipped (line 2)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" 203     1"), std::string::npos) << out.str();
    EXPECT_TRUE(Tools::isToolCommand({"analytics"}));
}

TEST(AnalyticsSummaryTool, RecordTimesAreReadAsUtc) {
    double t = 0;
    ASSERT_TRUE(parseRecordTime("1970-01-01T00:01:00.250Z", t));
    EXPECT_DOUBLE_EQ(t, 60.25);
    ASSERT_TRUE(parseRecordTime("2026-12-24T08:41:30.133Z", t));
    for (const char* bad : {"", "2026-12-24", "2026-12-24T08:41:30Z", "2026-13-24T08:41:30.133Z",
                            "2026-12-24T08:41:30.133+01", "2026-12-24T08:41:30.133Zextra"})
        EXPECT_FALSE(parseRecordTime(bad, t)) << bad;
}

} // namespace
} // namespace pw::test
