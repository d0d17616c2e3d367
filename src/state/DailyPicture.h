// The daily picture's own state: the day of the board in progress and its save file (per language),
// and the one record of the player's dailies (shared by the languages): the last day solved with
// its result, the streak of days in a row, the best one and the last day paid.
#pragma once

#include "state/DailyDate.h"

#include <optional>
#include <string>
#include <vector>

namespace pw {

class PreferenceStore;

class DailyPicture {
public:
    // Coins a solved daily pays, once per calendar day.
    static constexpr int kReward = 50;
    static constexpr int kTiles = 25;
    // The level list the daily chooses from: every level in a fixed order.
    static constexpr const char* kLevelList = "levelsSorted";
    // Keys of the player's one record of dailies (shared by the languages).
    static constexpr const char* kSolvedKey = "dailySolvedDate";
    static constexpr const char* kStreakKey = "dailyStreak";
    static constexpr const char* kBestKey = "dailyBestStreak";
    static constexpr const char* kRevealsKey = "dailyReveals";
    static constexpr const char* kOpenedKey = "dailyOpened";
    static constexpr const char* kSkippedKey = "dailySkipped";
    // The last day whose daily paid its coins.
    static constexpr const char* kPaidKey = "dailyPaidDate";
    // The coin balance the payout adds to (the game state's key).
    static constexpr const char* kCoinsKey = "currency";

    // A day to play instead of today (--today); tests and tools.
    static inline std::optional<CivilDate> todayOverride;
    static CivilDate today();
    // The combined level of a day's daily among the levels (0 when there are none).
    static int levelFor(const CivilDate& day, const std::vector<int>& levels);

    DailyPicture(PreferenceStore& prefs, std::string language);

    // Older versions kept a record per language (language + "dailySolvedDate", ...): once, in one
    // transaction, they become the one record (the later day solved with its streak and result,
    // the better best) and the old keys go. Nothing happens when the record exists already.
    static void migrate(PreferenceStore& prefs);

    // The save file of the daily in progress in this language, in the data folder.
    std::string filePath() const;
    // Makes day the daily in progress: a save file of another day is removed.
    void begin(const CivilDate& day);
    // Whether day's daily is done: solved (or skipped) on day or on a later day, in any language.
    // A day before the last one solved is done as well, so that a clock set back plays no more.
    bool solvedOn(const CivilDate& day) const;
    // The last day solved (nothing before the first solve).
    std::optional<CivilDate> lastSolved() const;
    // The streak as it stands on day: the stored one while the last solved day is day, the day
    // before or later (a clock set back), else 0.
    int streakOn(const CivilDate& day) const;
    int bestStreak() const;
    // The result of the last day solved: the reveals spent, the tiles open (tile i is
    // "Tile (i+1)") and whether it was skipped rather than solved.
    int revealsUsed() const;
    std::vector<bool> openedTiles() const;
    bool skipped() const;

    // What the board showed when it was solved.
    struct Result {
        int revealsUsed = 0;
        std::vector<bool> opened;
        bool skipped = false;
    };
    struct Solve {
        int streak = 0;
        bool paid = false;  // whether this solve paid the day's coins
        bool counted = false;  // whether it was recorded (a day later than the last one solved)
    };
    // Records day as solved with its result, in one transaction with the payout: the day's coins
    // are added to coins (and stored under kCoinsKey) when day is later than the last day paid and
    // the daily was solved, not skipped. Only a day later than the last one solved counts: the
    // streak goes up by one after the day before, starts again at 1 after a gap, and a skip ends
    // it (0). A day up to the last one solved changes nothing and pays nothing.
    Solve recordSolve(const CivilDate& day, const Result& result, int& coins);

    // The text to share: a title with the date, the 5 x 5 grid (covered tiles blue, opened white),
    // the reveals and the streak. Labels are the localized words.
    static std::string shareText(const std::string& title, const CivilDate& day, const std::vector<bool>& opened,
                                 const std::string& revealsLabel, int reveals, const std::string& streakLabel,
                                 int streak);
    // The text to share of a skipped daily: the title with the date, the word for skipped and the
    // streak; no grid, since nothing was solved.
    static std::string skippedShareText(const std::string& title, const CivilDate& day,
                                        const std::string& skippedLabel, const std::string& streakLabel,
                                        int streak);
    // Tiles open on the board from the names of the opened tiles ("Tile (7)").
    static std::vector<bool> tilesFromNames(const std::vector<std::string>& names);

private:
    std::optional<CivilDate> storedDate(const char* key) const;
    int storedStreak() const;
    PreferenceStore& prefs_;
    std::string language_;
};

} // namespace pw
