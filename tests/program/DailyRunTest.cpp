// The daily picture through the whole program: the day's level for any data folder, a scripted
// solve, the streak over days, the list's progress left as it was, sharing and the usage notes.
#include "support/RunProgram.h"
#include "support/StateTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <sstream>

using namespace pw::test;

namespace {

nlohmann::json daily(const TempDir& data, const std::string& day) {
    const ProgramResult r = runProgram({"daily", "--today", day, "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json j = nlohmann::json::parse(r.output, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << r.output;
    return j;
}

// Combined level number to its English answer.
std::map<int, std::string> englishAnswers() {
    std::map<int, std::string> out;
    std::istringstream lines(runProgram({"levels"}).output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string number, key, english;
        if (std::getline(fields, number, '\t') && std::getline(fields, key, '\t') && std::getline(fields, english, '\t'))
            out[std::stoi(number)] = english;
    }
    return out;
}

void prepare(const TempDir& data, int consent) {
    ASSERT_EQ(runProgram({"prefs", "set", "privacyConsent", "int", std::to_string(consent), "--data-dir", data.path()}).exitCode, 0);
    ASSERT_EQ(runProgram({"prefs", "set", "localization", "string", "English", "--data-dir", data.path()}).exitCode, 0);
}

// Plays the day's daily in a headless run: opens the centre tile, types the answer, shares, goes on.
void solve(const TempDir& data, const std::string& day, const std::string& answer) {
    std::string script = "frames 3\ntap MenuButton\nframes 20\ntap DailyButton\nframes 20\ntap Tile (13)\nframes 5\n";
    for (char c : answer)
        if (c != ' ') script += std::string("key ") + c + "\n";
    script += "frames 120\ntap DailyShareButton\nframes 5\ntap DailyContinue\nframes 10\n";
    const std::string file = data.file("daily-script.txt");
    writeText(file, script);
    const ProgramResult r = runProgram({"--headless", "--window", "390x844", "--data-dir", data.path(), "--today", day,
                                        "--script", file});
    ASSERT_EQ(r.exitCode, 0) << r.output;
}

std::map<std::string, nlohmann::json> listProgress(const TempDir& data) {
    nlohmann::json prefs = nlohmann::json::parse(runProgram({"prefs", "dump", "--data-dir", data.path()}).output, nullptr, false);
    std::map<std::string, nlohmann::json> out;
    for (const char* key : {"EnglishcurrentCategoryIdx", "EnglishcurrentLevel", "EnglishcurrentLevelIdx"})
        out[key] = prefs.is_object() && prefs.contains(key) ? prefs[key] : nlohmann::json();
    return out;
}

std::vector<std::string> eventNames(const TempDir& data) {
    std::vector<std::string> out;
    std::istringstream lines(readText(data.file("analytics.jsonl")));
    std::string line;
    while (std::getline(lines, line)) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) out.push_back(j.value("name", ""));
    }
    return out;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST(DailyRun, EveryFolderGetsTheDaysLevelAndTheNextDayAnother) {
    TempDir a, b;
    const nlohmann::json first = daily(a, "2026-12-25");
    EXPECT_EQ(first["combinedLevel"], daily(b, "2026-12-25")["combinedLevel"]);
    EXPECT_NE(first["combinedLevel"], daily(a, "2026-12-26")["combinedLevel"]);
    EXPECT_EQ(first["date"], "2026-12-25");
    EXPECT_EQ(first["solved"], false);
    EXPECT_EQ(first["streak"], 0);
    EXPECT_GT(first["combinedLevel"].get<int>(), 100);
}

TEST(DailyRun, SolvingKeepsTheStreakOverDaysAndLeavesTheListsProgressAlone) {
    const std::map<int, std::string> answers = englishAnswers();
    ASSERT_FALSE(answers.empty());
    TempDir data;
    prepare(data, 1);
    ASSERT_EQ(runProgram({"--headless", "--frames", "3", "--data-dir", data.path()}).exitCode, 0);
    const auto progressBefore = listProgress(data);
    const std::string levelFile = data.file("Data1_1English.dat");
    ASSERT_TRUE(std::filesystem::exists(levelFile));
    const std::string levelBytes = readText(levelFile);

    struct Day { const char* date; int streak; int best; };
    const Day days[] = {{"2026-12-25", 1, 1}, {"2026-12-26", 2, 2}, {"2026-12-28", 1, 2}};
    for (const Day& d : days) {
        SCOPED_TRACE(d.date);
        const nlohmann::json before = daily(data, d.date);
        ASSERT_EQ(before["solved"], false);
        solve(data, d.date, answers.at(before["combinedLevel"].get<int>()));
        const nlohmann::json after = daily(data, d.date);
        EXPECT_EQ(after["solved"], true);
        EXPECT_EQ(after["revealsUsed"], 3) << "the centre tile costs 3";
        EXPECT_EQ(after["streak"], d.streak);
        EXPECT_EQ(after["bestStreak"], d.best);
        EXPECT_EQ(listProgress(data), progressBefore);
        EXPECT_EQ(readText(levelFile), levelBytes) << "the list's level file is as it was";
        EXPECT_FALSE(std::filesystem::exists(data.file("DailyEnglish.dat"))) << "a solved daily's board goes";
    }
    const std::vector<std::string> names = eventNames(data);
    for (const char* name : {"dailyStart", "dailyComplete", "share"}) EXPECT_TRUE(has(names, name)) << name;
    EXPECT_FALSE(has(names, "levelComplete")) << "the daily is not a level of the list";
    // The day's coins, once: 100 at the start, 50 for each of the three days.
    nlohmann::json prefs = nlohmann::json::parse(runProgram({"prefs", "dump", "--data-dir", data.path()}).output);
    EXPECT_EQ(prefs["currency"], 250);
}

TEST(DailyRun, WithoutConsentNoDailyOrShareNoteIsWritten) {
    const std::map<int, std::string> answers = englishAnswers();
    TempDir data;
    prepare(data, 0);
    const nlohmann::json day = daily(data, "2026-12-25");
    solve(data, "2026-12-25", answers.at(day["combinedLevel"].get<int>()));
    EXPECT_EQ(daily(data, "2026-12-25")["solved"], true);
    const std::vector<std::string> names = eventNames(data);
    for (const char* name : {"dailyStart", "dailyComplete", "share"}) EXPECT_FALSE(has(names, name)) << name;
}

// The clock of one player over four runs: the 10th, set back to the 9th, forward to the 10th again,
// then the 11th. The 9th and the 10th again are done already (the daily shows the last result), so
// the days pay 50, 0, 0 and 50, and the streak is 2.
TEST(DailyRun, TheTenthTheNinthTheTenthAgainAndTheEleventhPayOnlyTheLaterDays) {
    const std::map<int, std::string> answers = englishAnswers();
    TempDir data;
    prepare(data, 0);
    ASSERT_EQ(runProgram({"--headless", "--frames", "3", "--data-dir", data.path()}).exitCode, 0);
    auto coins = [&] {
        return nlohmann::json::parse(runProgram({"prefs", "dump", "--data-dir", data.path()}).output)["currency"].get<int>();
    };
    struct Day { const char* date; int pays; };
    for (const Day& d : {Day{"2027-01-10", 50}, Day{"2027-01-09", 0}, Day{"2027-01-10", 0}, Day{"2027-01-11", 50}}) {
        SCOPED_TRACE(d.date);
        const int before = coins();
        const nlohmann::json day = daily(data, d.date);
        EXPECT_EQ(day["solved"], d.pays == 0);
        if (day["solved"] == false) {
            solve(data, d.date, answers.at(day["combinedLevel"].get<int>()));
        } else {
            // The daily opened from the menu shows its result; Continue goes back to the list.
            const std::string file = data.file("open-script.txt");
            writeText(file, "frames 3\ntap MenuButton\nframes 20\ntap DailyButton\nframes 20\ntap DailyContinue\nframes 10\n");
            ASSERT_EQ(runProgram({"--headless", "--window", "390x844", "--data-dir", data.path(), "--today", d.date,
                                  "--script", file}).exitCode, 0);
        }
        EXPECT_EQ(coins() - before, d.pays);
    }
    EXPECT_EQ(daily(data, "2027-01-11")["streak"], 2);
}
