// The daily picture's record in the preference store (one for the player, the board's day per
// language), its payout and its share text.
#include "state/DailyPicture.h"

#include "platform/base/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "state/StoredValues.h"
#include "state/TileName.h"
#include "state/saturatingAdd.h"

#include <algorithm>

namespace pw {

// Keeps the daily picture's progress in the preference store, with dates saved as ISO text and
// turned into day numbers when the gap between two days matters. A day opens with begin, which
// drops a save file left from another date, and closes with recordSolve, which writes the values
// that the streak, reveal and tile getters read back. Keys start with the language, so each
// language has its own streak, while the paid date is one key for them all.
CivilDate DailyPicture::today() { return todayOverride ? *todayOverride : localToday(); }

int DailyPicture::levelFor(const CivilDate& day, const std::vector<int>& levels) {
    // The day picks a position, not a level, so the same date can give another level once the list
    // changes its order or length.
    const int i = dailyLevelIndex(daysFromCivil(day), static_cast<int>(levels.size()));
    return i < 0 ? 0 : levels[static_cast<size_t>(i)];
}

DailyPicture::DailyPicture(PreferenceStore& prefs, std::string language)
    : prefs_(prefs), language_(std::move(language)) {}

void DailyPicture::migrate(PreferenceStore& prefs) {
    if (prefs.HasKey(kSolvedKey)) return;
    // The old keys of every language: language + "dailySolvedDate" and its companions.
    struct Old {
        std::string language;
        CivilDate day;
        int streak = 0, best = 0, reveals = 0;
        std::string opened;
    };
    std::vector<Old> olds;
    std::vector<std::string> oldKeys;
    const std::string solvedSuffix = kSolvedKey;
    for (const PreferenceStore::Entry& e : prefs.all()) {
        if (e.key.size() <= solvedSuffix.size() || e.key.compare(e.key.size() - solvedSuffix.size(), solvedSuffix.size(),
                                                                 solvedSuffix) != 0)
            continue;
        const std::string lang = e.key.substr(0, e.key.size() - solvedSuffix.size());
        for (const char* name : {kSolvedKey, kStreakKey, kBestKey, kRevealsKey, kOpenedKey})
            if (prefs.HasKey(lang + name)) oldKeys.push_back(lang + name);
        std::optional<CivilDate> day = StoredValues::date(e.key, prefs.GetString(e.key));
        if (!day) continue;
        Old old;
        old.language = lang;
        old.day = *day;
        old.streak = StoredValues::days(lang + kStreakKey, prefs.GetInt(lang + kStreakKey));
        old.best = StoredValues::days(lang + kBestKey, prefs.GetInt(lang + kBestKey));
        old.reveals = StoredValues::revealsUsed(lang + kRevealsKey, prefs.GetInt(lang + kRevealsKey));
        old.opened = StoredValues::tileMarks(lang + kOpenedKey, prefs.GetString(lang + kOpenedKey), kTiles);
        olds.push_back(std::move(old));
    }
    if (oldKeys.empty()) return;
    // The later day solved gives the record (on the same day the longer streak); the best is the
    // better of all.
    const Old* latest = nullptr;
    int best = 0;
    for (const Old& o : olds) {
        best = std::max({best, o.best, o.streak});
        if (!latest || daysFromCivil(o.day) > daysFromCivil(latest->day) ||
            (o.day == latest->day && o.streak > latest->streak))
            latest = &o;
    }
    PreferenceStore::Transaction transaction(prefs);
    if (latest) {
        prefs.SetString(kSolvedKey, isoDate(latest->day));
        prefs.SetInt(kStreakKey, latest->streak);
        prefs.SetInt(kBestKey, best);
        prefs.SetInt(kRevealsKey, latest->reveals);
        prefs.SetString(kOpenedKey, latest->opened);
        prefs.SetInt(kSkippedKey, 0);
    }
    for (const std::string& key : oldKeys) prefs.DeleteKey(key);
    if (transaction.commit())
        Log::info("the daily's record of each language became the one record" +
                  (latest ? " (last solved " + isoDate(latest->day) + ", from " + latest->language + ")" : std::string()));
}

std::string DailyPicture::filePath() const { return DataFiles::directory() + "/Daily" + language_ + ".dat"; }

void DailyPicture::begin(const CivilDate& day) {
    const std::string date = isoDate(day);
    const std::string dayKey = language_ + "dailyDate";
    if (prefs_.GetString(dayKey) == date) return;
    // Another day's daily left unsolved goes: its board is not this day's.
    const std::string path = filePath();
    if (DataFiles::exists(path) && !DataFiles::remove(path)) Log::info("could not delete daily save file " + path);
    prefs_.SetString(dayKey, date);
}

std::optional<CivilDate> DailyPicture::storedDate(const char* key) const {
    return StoredValues::date(key, prefs_.GetString(key));
}

int DailyPicture::storedStreak() const { return StoredValues::days(kStreakKey, prefs_.GetInt(kStreakKey)); }

std::optional<CivilDate> DailyPicture::lastSolved() const { return storedDate(kSolvedKey); }

bool DailyPicture::solvedOn(const CivilDate& day) const {
    const std::optional<CivilDate> last = lastSolved();
    return last && daysFromCivil(day) <= daysFromCivil(*last);
}

int DailyPicture::streakOn(const CivilDate& day) const {
    const std::optional<CivilDate> last = lastSolved();
    if (!last) return 0;
    const long long gap = daysFromCivil(day) - daysFromCivil(*last);
    return gap <= 1 ? storedStreak() : 0;
}

int DailyPicture::bestStreak() const {
    return std::max(StoredValues::days(kBestKey, prefs_.GetInt(kBestKey)), storedStreak());
}

int DailyPicture::revealsUsed() const { return StoredValues::revealsUsed(kRevealsKey, prefs_.GetInt(kRevealsKey)); }

std::vector<bool> DailyPicture::openedTiles() const {
    const std::string marks = StoredValues::tileMarks(kOpenedKey, prefs_.GetString(kOpenedKey, std::string(kTiles, '0')), kTiles);
    std::vector<bool> out(kTiles, false);
    for (size_t i = 0; i < out.size(); ++i) out[i] = marks[i] == '1';
    return out;
}

bool DailyPicture::skipped() const { return prefs_.GetInt(kSkippedKey) != 0; }

DailyPicture::Solve DailyPicture::recordSolve(const CivilDate& day, const Result& result, int& coins) {
    // A day up to the last one solved (the same day in another language, a clock set back, a trip
    // across time zones) is done already: it neither pays nor moves the streak.
    if (solvedOn(day)) return {streakOn(day), false, false};
    const std::optional<CivilDate> last = lastSolved();
    const std::optional<CivilDate> paidDay = storedDate(kPaidKey);
    const bool yesterday = last && daysFromCivil(day) - daysFromCivil(*last) == 1;
    Solve solve;
    solve.counted = true;
    // A skip is no solve: it ends the streak and pays nothing.
    solve.streak = result.skipped ? 0 : yesterday ? saturatingAdd(storedStreak(), 1) : 1;
    solve.paid = !result.skipped && (!paidDay || daysFromCivil(day) > daysFromCivil(*paidDay));
    std::string marks(kTiles, '0');
    for (size_t i = 0; i < result.opened.size() && i < marks.size(); ++i) marks[i] = result.opened[i] ? '1' : '0';
    const int newCoins = solve.paid ? saturatingAdd(coins, kReward) : coins;
    // The day's record, its paid mark and the coins: one transaction, so that a kill keeps all of
    // them or none.
    PreferenceStore::Transaction transaction(prefs_);
    prefs_.SetString(kSolvedKey, isoDate(day));
    prefs_.SetInt(kStreakKey, solve.streak);
    prefs_.SetInt(kBestKey, std::max(solve.streak, bestStreak()));
    prefs_.SetInt(kRevealsKey, std::clamp(result.revealsUsed, 0, StoredValues::kMostReveals));
    prefs_.SetString(kOpenedKey, marks);
    prefs_.SetInt(kSkippedKey, result.skipped ? 1 : 0);
    if (solve.paid) {
        prefs_.SetString(kPaidKey, isoDate(day));
        prefs_.SetInt(kCoinsKey, newCoins);
    }
    if (!transaction.commit()) return {streakOn(day), false, false};
    coins = newCoins;
    return solve;
}

std::string DailyPicture::shareText(const std::string& title, const CivilDate& day, const std::vector<bool>& opened,
                                    const std::string& revealsLabel, int reveals, const std::string& streakLabel,
                                    int streak) {
    std::string out = title + " " + isoDate(day) + "\n";
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const size_t i = static_cast<size_t>(r * 5 + c);
            // Row 1, column 2 is index 7, which is "Tile (8)"; an index past the end of opened is
            // drawn as covered.
            out += i < opened.size() && opened[i] ? "\u2B1C" : "\U0001F7E6";
        }
        out += "\n";
    }
    out += revealsLabel + ": " + std::to_string(reveals) + " \u00B7 " + streakLabel + ": " + std::to_string(streak);
    return out;
}

std::string DailyPicture::skippedShareText(const std::string& title, const CivilDate& day,
                                           const std::string& skippedLabel, const std::string& streakLabel,
                                           int streak) {
    return title + " " + isoDate(day) + "\n" + skippedLabel + " \u00B7 " + streakLabel + ": " + std::to_string(streak);
}

std::vector<bool> DailyPicture::tilesFromNames(const std::vector<std::string>& names) {
    std::vector<bool> out(kTiles, false);
    for (const std::string& name : names)
        if (const int n = TileName::tileOf(name, kTiles)) out[static_cast<size_t>(n - 1)] = true;
    return out;
}

} // namespace pw
