// The ranges that play can reach for each stored value, and the fallback used outside them.
#include "state/StoredValues.h"

#include "platform/base/FloatChars.h"
#include "platform/base/Log.h"
#include "state/EconomyDefaults.h"

#include <climits>
#include <cmath>

namespace pw {

namespace {

// The stored value when it lies in lowest..highest; otherwise fallback, with the log line.
int within(const std::string& key, int stored, int lowest, int highest, int fallback, const std::string& fallbackText) {
    // Both ends are included, and an accepted value returns without logging.
    if (stored >= lowest && stored <= highest) return stored;
    // For example, a "currency" of -5 logs "stored currency -5 is outside 0 to 2147483647, which
    // no play reaches; using 0 (as for a missing key)".
    StoredValues::reportUnusable(key, std::to_string(stored),
                                 "outside " + std::to_string(lowest) + " to " + std::to_string(highest) +
                                     ", which no play reaches",
                                 std::to_string(fallback) + " (" + fallbackText + ")");
    return fallback;
}

} // namespace

void StoredValues::reportUnusable(const std::string& key, const std::string& value, const std::string& why,
                                  const std::string& fallback) {
    Log::info("stored " + key + " " + value + " is " + why + "; using " + fallback);
}

int StoredValues::balance(const std::string& key, int stored) {
    // With INT_MAX as the upper end, only negative values can be replaced.
    return within(key, stored, 0, INT_MAX, 0, "as for a missing key");
}

int StoredValues::tutorialStep(int stored) {
    return within("tutorialGame", stored, 0, INT_MAX, 0, "a new player's step, as for a missing key");
}

int StoredValues::levelsWithoutAds(int stored) {
    // -1 is kept as a real state, whereas -2 becomes 0.
    return within("levelsWithoutAds", stored, -1, kMostLevels, 0, "as for a missing key");
}

float StoredValues::volume(float stored, float fallback) { return volume("masterVolume", stored, fallback); }

float StoredValues::volume(const std::string& key, float stored, float fallback) {
    if (stored >= 0.0f && stored <= 1.0f) return stored;  // false for not-a-number
    reportUnusable(key, floatText(stored), "outside 0 to 1, which no play reaches",
                   floatText(fallback) + " (the volume of a profile without one)");
    return fallback;
}

int StoredValues::days(const std::string& key, int stored) {
    return within(key, stored, 0, kMostDays, 0, "no streak");
}

int StoredValues::revealsUsed(const std::string& key, int stored) {
    return within(key, stored, 0, kMostReveals, 0, "no reveals");
}

std::optional<CivilDate> StoredValues::date(const std::string& key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::optional<CivilDate> day = parseIsoDate(text);
    if (!day) reportUnusable(key, "\"" + text + "\"", "no date YYYY-MM-DD", "no day, as for a missing key");
    return day;
}

std::string StoredValues::tileMarks(const std::string& key, const std::string& text, std::size_t count) {
    if (text.size() == count && text.find_first_not_of("01") == std::string::npos) return text;
    reportUnusable(key, "\"" + text + "\"", "not " + std::to_string(count) + " tile marks 0 or 1",
                   "every tile covered");
    return std::string(count, '0');
}

bool StoredValues::combinedLevel(const std::string& key, int stored) {
    const int category = stored / 100, level = stored % 100;
    const int categories = static_cast<int>(EconomyDefaults::categoryPaths.size());
    if (stored > 0 && category >= 1 && category < categories && level >= 1) return true;
    reportUnusable(key, std::to_string(stored), "no level number", "nothing (the entry is passed over)");
    return false;
}

int StoredValues::reveals(const std::string& path, int stored, int fresh) {
    // The path is part of the logged key, which tells which save file held the value.
    return within("remainingReveals of " + path, stored, 0, kMostReveals, fresh,
                  "a fresh level's reveals, as for a missing file");
}

// Gives a verdict instead of a replacement value; fallback is only text for the log.
bool StoredValues::listPosition(const std::string& key, int stored, std::size_t length, const std::string& fallback) {
    // With 3 entries, positions 0 to 2 pass and 3 is refused; an empty list refuses every
    // position.
    if (stored >= 0 && static_cast<std::size_t>(stored) < length) return true;
    reportUnusable(key, std::to_string(stored),
                   "beyond the level list of " + std::to_string(length) + " entries, which no play reaches",
                   fallback);
    return false;
}

} // namespace pw
