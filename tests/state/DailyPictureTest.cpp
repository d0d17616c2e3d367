// The daily picture's record: streaks over days, the once-a-day reward paid with its mark in one
// commit, the one record of both languages, its stored values and the share text.
#include "platform/storage/PreferenceStore.h"
#include "state/DailyPicture.h"
#include "state/StoredValues.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

using namespace pw;
using namespace pw::test;

namespace {
std::vector<bool> tiles(std::initializer_list<int> open) {
    std::vector<bool> out(DailyPicture::kTiles, false);
    for (int i : open) out[static_cast<size_t>(i)] = true;
    return out;
}
DailyPicture::Result solved(int reveals, std::vector<bool> opened) { return {reveals, std::move(opened), false}; }
} // namespace

TEST(DailyPicture, StreaksCountDaysInARowAndASkippedDayStartsAgain) {
    TempDir dir;
    PreferenceStore prefs(dir.path());
    DailyPicture daily(prefs, "English");
    int coins = 100;
    struct Step { CivilDate day; int streak; int best; bool paid; };
    const Step steps[] = {
        {{2026, 12, 25}, 1, 1, true}, {{2026, 12, 25}, 1, 1, false},  // the same day again pays nothing
        {{2026, 12, 26}, 2, 2, true}, {{2026, 12, 27}, 3, 3, true},
        {{2026, 12, 29}, 1, 3, true},  // the 28th was skipped
        {{2026, 12, 30}, 2, 3, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(isoDate(s.day));
        EXPECT_FALSE(daily.solvedOn(s.day) && s.paid);
        const int before = coins;
        const DailyPicture::Solve solve = daily.recordSolve(s.day, solved(4, tiles({12})), coins);
        EXPECT_EQ(solve.streak, s.streak);
        EXPECT_EQ(solve.paid, s.paid);
        EXPECT_EQ(coins, before + (s.paid ? DailyPicture::kReward : 0));
        EXPECT_EQ(prefs.GetInt("currency"), coins) << "the coins are stored with the solve";
        EXPECT_TRUE(daily.solvedOn(s.day));
        EXPECT_EQ(daily.streakOn(s.day), s.streak);
        EXPECT_EQ(daily.bestStreak(), s.best);
    }
    // The streak as it stands: kept through the next day, gone after a day without a solve.
    EXPECT_EQ(daily.streakOn({2026, 12, 31}), 2);
    EXPECT_EQ(daily.streakOn({2027, 1, 1}), 0);
    // The other language shares the record: the day is done there too and pays nothing again.
    DailyPicture other(prefs, "Norwegian");
    EXPECT_TRUE(other.solvedOn({2026, 12, 30}));
    const int before = coins;
    EXPECT_FALSE(other.recordSolve({2026, 12, 30}, solved(2, tiles({})), coins).paid);
    EXPECT_EQ(coins, before);
    EXPECT_EQ(other.streakOn({2026, 12, 30}), 2);
    // Only the daily's own keys and the coins were written.
    const nlohmann::ordered_json all = prefs.toJson();
    for (auto it = all.begin(); it != all.end(); ++it)
        EXPECT_TRUE(it.key().find("daily") != std::string::npos || it.key() == "currency") << it.key();
}

// A clock set back, a trip across time zones, the other language: a day is paid once, and only
// when it is later than the last day paid; a day before the last one solved changes nothing.
TEST(DailyPicture, ADayPaysOnceAndOnlyAfterTheLastDayPaid) {
    struct Play { CivilDate day; const char* language; int pays; int streak; };
    const Play plays[] = {
        {{2027, 1, 10}, "English", 50, 1},
        {{2027, 1, 9}, "English", 0, 1},     // the clock set back a day
        {{2027, 1, 10}, "English", 0, 1},    // and forward again
        {{2027, 1, 10}, "Norwegian", 0, 1},  // the other language on a paid day
        {{2027, 1, 11}, "Norwegian", 50, 2},
        {{2027, 1, 11}, "English", 0, 2},
        {{2027, 1, 8}, "Norwegian", 0, 2},
    };
    TempDir dir;
    PreferenceStore prefs(dir.path());
    int coins = 100;
    for (const Play& p : plays) {
        SCOPED_TRACE(isoDate(p.day) + " " + p.language);
        DailyPicture daily(prefs, p.language);
        const int before = coins;
        daily.recordSolve(p.day, solved(3, tiles({12})), coins);
        EXPECT_EQ(coins - before, p.pays);
        EXPECT_EQ(daily.streakOn(p.day), p.streak);
        EXPECT_TRUE(daily.solvedOn(p.day));
    }
    EXPECT_EQ(coins, 200);
    EXPECT_EQ(prefs.GetInt("currency"), 200);
    EXPECT_EQ(prefs.GetString(DailyPicture::kPaidKey), "2027-01-11");
    EXPECT_EQ(DailyPicture(prefs, "English").bestStreak(), 2);
}

TEST(DailyPicture, ASkippedDailyPaysNothingEndsTheStreakAndSharesAsSkipped) {
    TempDir dir;
    PreferenceStore prefs(dir.path());
    DailyPicture daily(prefs, "English");
    int coins = 400;
    daily.recordSolve({2027, 1, 10}, solved(3, tiles({12})), coins);
    daily.recordSolve({2027, 1, 11}, solved(3, tiles({12})), coins);
    ASSERT_EQ(coins, 500);
    const DailyPicture::Solve skip = daily.recordSolve({2027, 1, 12}, {0, tiles({}), true}, coins);
    EXPECT_FALSE(skip.paid);
    EXPECT_EQ(coins, 500);
    EXPECT_EQ(skip.streak, 0);
    EXPECT_TRUE(daily.solvedOn({2027, 1, 12})) << "a skipped day is done";
    EXPECT_TRUE(daily.skipped());
    EXPECT_EQ(daily.bestStreak(), 2);
    EXPECT_EQ(DailyPicture::skippedShareText("PeekWord daily", {2027, 1, 12}, "Skipped", "Streak", 0),
              "PeekWord daily 2027-01-12\nSkipped \u00B7 Streak: 0");
    // The next day is a solve again, the first of a new streak.
    const DailyPicture::Solve next = daily.recordSolve({2027, 1, 13}, solved(5, tiles({0, 12})), coins);
    EXPECT_TRUE(next.paid);
    EXPECT_EQ(next.streak, 1);
    EXPECT_FALSE(daily.skipped());
}

// The payout is one transaction: the day's record, its paid mark and the coins are committed
// together (one commit), so that a kill before the commit keeps none and one after keeps all.
TEST(DailyPicture, ThePayoutAndItsPaidMarkAreOneCommit) {
    TempDir dir;
    {
        PreferenceStore prefs(dir.path());
        prefs.SetInt("currency", 100);
        int coins = 100;
        const unsigned long commits = prefs.commitCount();
        ASSERT_TRUE(DailyPicture(prefs, "English").recordSolve({2027, 1, 10}, solved(3, tiles({12})), coins).paid);
        EXPECT_EQ(prefs.commitCount(), commits + 1);
    }
    {
        PreferenceStore reopened(dir.path());  // as after a kill right after the solve
        EXPECT_EQ(reopened.GetInt("currency"), 150);
        EXPECT_EQ(reopened.GetString(DailyPicture::kPaidKey), "2027-01-10");
        EXPECT_EQ(reopened.GetString(DailyPicture::kSolvedKey), "2027-01-10");
    }
    {
        // A kill before the commit: nothing of the payout is stored, so the day pays later.
        PreferenceStore prefs(dir.path());
        int coins = 150;
        {
            PreferenceStore::Transaction cut(prefs);
            DailyPicture(prefs, "English").recordSolve({2027, 1, 11}, solved(3, tiles({12})), coins);
        }  // closed without its commit
        PreferenceStore reopened(dir.path());
        EXPECT_EQ(reopened.GetInt("currency"), 150);
        EXPECT_EQ(reopened.GetString(DailyPicture::kPaidKey), "2027-01-10");
        EXPECT_EQ(reopened.GetString(DailyPicture::kSolvedKey), "2027-01-10");
        int again = 150;
        EXPECT_TRUE(DailyPicture(reopened, "English").recordSolve({2027, 1, 11}, solved(3, tiles({12})), again).paid);
        EXPECT_EQ(reopened.GetInt("currency"), 200);
    }
}

// Stored values no play reaches count as none: the record shows sane values and a solve goes on
// from them without overflowing.
TEST(DailyPicture, StoredValuesOutsideWhatPlayReachesAreNotUsed) {
    struct Case { int streak; int best; int reveals; const char* opened; const char* paid; int streakAfter; int bestAfter; };
    const Case cases[] = {
        {INT_MAX, INT_MAX, INT_MIN, "1111111111111111111111111", "2027-01-09", 1, 1},
        {-5, -5, -5, "11", "nonsense", 1, 1},
        {INT_MIN, 3, 2147483647, "012", "", 1, 3},
        {4, 7, 6, "0000000000001000000000000", "2027-01-09", 5, 7},  // usable: the streak goes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.streak) + " " + c.opened);
        TempDir dir;
        PreferenceStore prefs(dir.path());
        prefs.SetString(DailyPicture::kSolvedKey, "2027-01-09");
        prefs.SetInt(DailyPicture::kStreakKey, c.streak);
        prefs.SetInt(DailyPicture::kBestKey, c.best);
        prefs.SetInt(DailyPicture::kRevealsKey, c.reveals);
        prefs.SetString(DailyPicture::kOpenedKey, c.opened);
        prefs.SetString(DailyPicture::kPaidKey, c.paid);
        DailyPicture daily(prefs, "English");
        EXPECT_GE(daily.streakOn({2027, 1, 10}), 0);
        EXPECT_LE(daily.streakOn({2027, 1, 10}), StoredValues::kMostDays);
        EXPECT_GE(daily.revealsUsed(), 0);
        EXPECT_LE(daily.revealsUsed(), StoredValues::kMostReveals);
        EXPECT_EQ(daily.openedTiles().size(), static_cast<size_t>(DailyPicture::kTiles));
        int coins = 0;
        const DailyPicture::Solve solve = daily.recordSolve({2027, 1, 10}, solved(3, tiles({12})), coins);
        EXPECT_TRUE(solve.paid);
        EXPECT_EQ(solve.streak, c.streakAfter);
        EXPECT_EQ(daily.bestStreak(), c.bestAfter);
        EXPECT_EQ(coins, DailyPicture::kReward);
    }
}

// The record of each language of older versions becomes the one record, once; nothing is lost.
TEST(DailyPicture, OlderRecordsOfEachLanguageBecomeTheOneRecord) {
    TempDir dir;
    PreferenceStore prefs(dir.path());
    prefs.SetString("EnglishdailySolvedDate", "2027-01-09");
    prefs.SetInt("EnglishdailyStreak", 4);
    prefs.SetInt("EnglishdailyBestStreak", 9);
    prefs.SetInt("EnglishdailyReveals", 3);
    prefs.SetString("EnglishdailyOpened", "0000000000001000000000000");
    prefs.SetString("NorwegiandailySolvedDate", "2027-01-10");
    prefs.SetInt("NorwegiandailyStreak", 2);
    prefs.SetInt("NorwegiandailyBestStreak", 2);
    prefs.SetInt("NorwegiandailyReveals", 5);
    prefs.SetString("NorwegiandailyOpened", "1000000000001000000000000");
    prefs.SetString("EnglishdailyDate", "2027-01-10");
    prefs.SetString(DailyPicture::kPaidKey, "2027-01-10");
    DailyPicture::migrate(prefs);
    EXPECT_EQ(prefs.GetString(DailyPicture::kSolvedKey), "2027-01-10");
    DailyPicture daily(prefs, "English");
    EXPECT_EQ(daily.streakOn({2027, 1, 11}), 2);
    EXPECT_EQ(daily.bestStreak(), 9);
    EXPECT_EQ(daily.revealsUsed(), 5);
    EXPECT_EQ(daily.openedTiles(), tiles({0, 12}));
    for (const char* gone : {"EnglishdailySolvedDate", "EnglishdailyStreak", "NorwegiandailyBestStreak"})
        EXPECT_FALSE(prefs.HasKey(gone)) << gone;
    EXPECT_EQ(prefs.GetString("EnglishdailyDate"), "2027-01-10") << "the board's day stays with its language";
    // Once: a later run changes nothing.
    prefs.SetString("EnglishdailySolvedDate", "2027-02-01");
    DailyPicture::migrate(prefs);
    EXPECT_EQ(prefs.GetString(DailyPicture::kSolvedKey), "2027-01-10");
    int coins = 0;
    EXPECT_FALSE(daily.recordSolve({2027, 1, 10}, solved(1, tiles({})), coins).paid);
}

TEST(DailyPicture, RevealsAndOpenTilesAreKeptWithTheSolve) {
    TempDir dir;
    PreferenceStore prefs(dir.path());
    DailyPicture daily(prefs, "English");
    int coins = 0;
    daily.recordSolve({2026, 12, 25}, solved(7, tiles({0, 6, 24})), coins);
    EXPECT_EQ(daily.revealsUsed(), 7);
    EXPECT_EQ(daily.openedTiles(), tiles({0, 6, 24}));
}

TEST(DailyPicture, ShareTextHasTheDateTheGridTheRevealsAndTheStreak) {
    const std::string text =
        DailyPicture::shareText("PeekWord daily", {2026, 12, 25}, tiles({0, 6, 12, 24}), "Reveals", 6, "Streak", 2);
    EXPECT_EQ(text,
              "PeekWord daily 2026-12-25\n"
              "\u2B1C\U0001F7E6\U0001F7E6\U0001F7E6\U0001F7E6\n"
              "\U0001F7E6\u2B1C\U0001F7E6\U0001F7E6\U0001F7E6\n"
              "\U0001F7E6\U0001F7E6\u2B1C\U0001F7E6\U0001F7E6\n"
              "\U0001F7E6\U0001F7E6\U0001F7E6\U0001F7E6\U0001F7E6\n"
              "\U0001F7E6\U0001F7E6\U0001F7E6\U0001F7E6\u2B1C\n"
              "Reveals: 6 \u00B7 Streak: 2");
}

TEST(DailyPicture, OpenTilesComeFromTheTileNames) {
    EXPECT_EQ(DailyPicture::tilesFromNames({"Tile (1)", "", "Tile (25)", "Tile (13)"}), tiles({0, 24, 12}));
    EXPECT_EQ(DailyPicture::tilesFromNames({"Tile (0)", "Tile (26)", "Tile (x)", "Letter (3)", "Tile (2"}), tiles({}));
}

TEST(DailyPicture, ADayChoosesAnEntryOfTheLevels) {
    const std::vector<int> levels = {101, 102, 205, 317};
    const int chosen = DailyPicture::levelFor({2026, 12, 25}, levels);
    EXPECT_NE(std::find(levels.begin(), levels.end(), chosen), levels.end());
    EXPECT_EQ(DailyPicture::levelFor({2026, 12, 25}, {}), 0);
}
