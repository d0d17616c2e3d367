// The checks of values read back from the preference store and the level save file: a value that
// no play can reach is not used, and one log line names its key and the value used instead.
#pragma once

#include "state/DailyDate.h"

#include <cstddef>
#include <optional>
#include <string>

namespace pw {

class StoredValues {
public:
    // More reveals than a level holds in play: its 12, plus 5 for each more-reveals hint, would
    // take some two hundred thousand hints (four million coins) to get here.
    static constexpr int kMostReveals = 999'999;
    // More levels than a player solves: one a minute, day and night, for nineteen years.
    static constexpr int kMostLevels = 9'999'999;
    // Level numbers within a category (the combined number is category × 100 + level).
    static constexpr int kMostLevelNumber = 99;
    // More days in a row than a daily player reaches: some two and a half thousand years.
    static constexpr int kMostDays = 999'999;

    // A coin or bonus balance ("currency", "bonusCurrency", an old per-language balance): never
    // below 0 in play; an unusable one counts as 0, as a missing key does.
    static int balance(const std::string& key, int stored);
    // "tutorialGame": 0 and up (7 and above: over); below 0 it counts as 0, a new player's step.
    static int tutorialStep(int stored);
    // "levelsWithoutAds": -1 (a fresh start) to kMostLevels; otherwise 0, as a missing key reads.
    static int levelsWithoutAds(int stored);
    // "masterVolume": 0 to 1; otherwise (not a number, beyond) the volume of a profile without
    // one, fallback.
    static float volume(float stored, float fallback);
    // Another volume kept under key ("volumeBeforeMute"): the same range and fallback.
    static float volume(const std::string& key, float stored, float fallback);
    // A count of days (the daily's streak and best streak): 0 to kMostDays; otherwise 0, as for a
    // player without a streak.
    static int days(const std::string& key, int stored);
    // Reveals spent on a solved daily: 0 to kMostReveals; otherwise 0.
    static int revealsUsed(const std::string& key, int stored);
    // A stored day (YYYY-MM-DD): nothing for an empty text (no day yet) or, with the log line,
    // for one that is no date.
    static std::optional<CivilDate> date(const std::string& key, const std::string& text);
    // Tile marks ('0' covered, '1' open, one per tile): count of them; otherwise all covered.
    static std::string tileMarks(const std::string& key, const std::string& text, std::size_t count);
    // A combined level number that names a level (a category of the table but the empty one, level 1 to kMostLevelNumber).
    static bool combinedLevel(const std::string& key, int stored);
    // remainingReveals of the level save file at path: 0 to kMostReveals; otherwise the fresh
    // level's allowance (fresh), as for a missing file.
    static int reveals(const std::string& path, int stored, int fresh);
    // A list position (key: language + "currentLevelIdx") that lies within a list of length
    // entries; false, with the log line, for one that does not (the caller then places the player
    // as it does when the key is missing, which fallback describes).
    static bool listPosition(const std::string& key, int stored, std::size_t length, const std::string& fallback);

    // The log line of a stored value that cannot be used: "stored KEY VALUE is WHY; using
    // FALLBACK".
    static void reportUnusable(const std::string& key, const std::string& value, const std::string& why,
                               const std::string& fallback);
};

} // namespace pw
