// The daily picture's record: streaks over days, the once-a-day reward, its keys and the share text.
#include "platform/storage/PreferenceStore.h"
#include "state/DailyPicture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace pw;
using namespace pw::test;

namespace {
std::vector<bool> tiles(std::initializer_list<int> open) {
    std::vector<bool> out(DailyPicture::kTiles, false);
    for (int i : open) out[static_cast<size_t>(i)] = true;
    return out;
}
} // namespace

TEST(DailyPicture, StreaksCountDaysInARowAndASkippedDayStartsAgain) {
    TempDir dir;
    PreferenceStore prefs(dir.path());
    DailyPicture daily(prefs, "English");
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
        const DailyPicture::Solve solve = daily.recordSolve(s.day, 4, tiles({12}));
        EXPECT_EQ(solve.streak, s.streak);
        EXPECT_EQ(solve.paid, s.paid);
        EXPECT_TRUE(daily.solvedOn(s.day));
        EXPECT_EQ(daily.streakOn(s.day), s.streak);
        EXPECT_EQ(daily.bestStreak(), s.best);
    }
    // The streak as it stands: kept through the next day, gone after a day without a solve.
    EXPECT_EQ(daily.streakOn({2026, 12, 31}), 2);
    EXPECT_EQ(daily.streakOn({2027, 1, 1}), 0);
    // The other language has a record of its own; the day's coins were paid already.
    DailyPicture other(prefs, "Norwegian");
    EXPECT_FALSE(other.solvedOn({2026, 12, 30}));
    EXPECT_FALSE(other.recordSolve({2026, 12, 30}, 2, tiles({})).paid);
    EXPECT_EQ(other.streakOn({2026, 12, 30}), 1);
    // Only the daily's own keys were written.
    const nlohmann::ordered_json all = prefs.toJson();
    for (auto it = all.begin(); it != all.end(); ++it)
        EXPECT_TRUE(it.key().find("daily") != std::string::npos) << it.key();
}

TEST(DailyPicture, RevealsAndOpenTilesAreKeptWithTheSolve) {
    TempDir dir;
    PreferenceStore prefs(dir.path());
    DailyPicture daily(prefs, "English");
    daily.recordSolve({2026, 12, 25}, 7, tiles({0, 6, 24}));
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
