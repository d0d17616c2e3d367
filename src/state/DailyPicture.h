// The daily picture's own state for one language: the day in progress, its save file, whether it
// is solved, the reveals it took, the tiles opened, the streak of days in a row and the best one.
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
    // Key of the last day whose daily paid its coins (shared by the languages).
    static constexpr const char* kPaidKey = "dailyPaidDate";

    // A day to play instead of today (--today); tests and tools.
    static inline std::optional<CivilDate> todayOverride;
    static CivilDate today();
    // The combined level of a day's daily among the levels (0 when there are none).
    static int levelFor(const CivilDate& day, const std::vector<int>& levels);

    DailyPicture(PreferenceStore& prefs, std::string language);

    // The save file of the daily in progress in this language, in the data folder.
    std::string filePath() const;
    // Makes day the daily in progress: a save file of another day is removed.
    void begin(const CivilDate& day);
    bool solvedOn(const CivilDate& day) const;
    // The streak as it stands on day: the stored one while the last solved day is day or the day
    // before, else 0.
    int streakOn(const CivilDate& day) const;
    int bestStreak() const;
    int revealsUsed() const;
    // Which tiles were open when the daily was solved (tile i is "Tile (i+1)").
    std::vector<bool> openedTiles() const;

    struct Solve {
        int streak = 0;
        bool paid = false;  // whether this solve pays the day's coins
    };
    // Records day as solved with these reveals and open tiles; the streak goes up by one after a
    // solved yesterday and starts again at 1 otherwise. A day solved already changes nothing.
    Solve recordSolve(const CivilDate& day, int reveals, const std::vector<bool>& opened);

    // The text to share: a title with the date, the 5 x 5 grid (covered tiles blue, opened white),
    // the reveals and the streak. Labels are the localized words.
    static std::string shareText(const std::string& title, const CivilDate& day, const std::vector<bool>& opened,
                                 const std::string& revealsLabel, int reveals, const std::string& streakLabel,
                                 int streak);
    // Tiles open on the board from the names of the opened tiles ("Tile (7)").
    static std::vector<bool> tilesFromNames(const std::vector<std::string>& names);

private:
    std::string key(const char* name) const { return language_ + name; }
    PreferenceStore& prefs_;
    std::string language_;
};

} // namespace pw
