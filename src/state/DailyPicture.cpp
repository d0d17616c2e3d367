// The daily picture's state in the preference store (its own keys per language) and its share text.
#include "state/DailyPicture.h"

#include "platform/base/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "state/TileName.h"

#include <algorithm>

namespace pw {

CivilDate DailyPicture::today() { return todayOverride ? *todayOverride : localToday(); }

int DailyPicture::levelFor(const CivilDate& day, const std::vector<int>& levels) {
    const int i = dailyLevelIndex(daysFromCivil(day), static_cast<int>(levels.size()));
    return i < 0 ? 0 : levels[static_cast<size_t>(i)];
}

DailyPicture::DailyPicture(PreferenceStore& prefs, std::string language)
    : prefs_(prefs), language_(std::move(language)) {}

std::string DailyPicture::filePath() const { return DataFiles::directory() + "/Daily" + language_ + ".dat"; }

void DailyPicture::begin(const CivilDate& day) {
    const std::string date = isoDate(day);
    if (prefs_.GetString(key("dailyDate")) == date) return;
    // Yesterday's daily left unsolved goes: its board is not today's.
    const std::string path = filePath();
    if (DataFiles::exists(path) && !DataFiles::remove(path)) Log::info("could not delete daily save file " + path);
    prefs_.SetString(key("dailyDate"), date);
}

bool DailyPicture::solvedOn(const CivilDate& day) const {
    return prefs_.GetString(key("dailySolvedDate")) == isoDate(day);
}

int DailyPicture::streakOn(const CivilDate& day) const {
    const std::optional<CivilDate> last = parseIsoDate(prefs_.GetString(key("dailySolvedDate")));
    if (!last) return 0;
    const long long gap = daysFromCivil(day) - daysFromCivil(*last);
    return gap == 0 || gap == 1 ? prefs_.GetInt(key("dailyStreak")) : 0;
}

int DailyPicture::bestStreak() const { return prefs_.GetInt(key("dailyBestStreak")); }

int DailyPicture::revealsUsed() const { return prefs_.GetInt(key("dailyReveals")); }

std::vector<bool> DailyPicture::openedTiles() const {
    const std::string marks = prefs_.GetString(key("dailyOpened"));
    std::vector<bool> out(kTiles, false);
    for (size_t i = 0; i < out.size() && i < marks.size(); ++i) out[i] = marks[i] == '1';
    return out;
}

DailyPicture::Solve DailyPicture::recordSolve(const CivilDate& day, int reveals, const std::vector<bool>& opened) {
    const std::string date = isoDate(day);
    if (solvedOn(day)) return {streakOn(day), false};
    const std::optional<CivilDate> last = parseIsoDate(prefs_.GetString(key("dailySolvedDate")));
    const bool yesterday = last && daysFromCivil(day) - daysFromCivil(*last) == 1;
    Solve result;
    result.streak = yesterday ? prefs_.GetInt(key("dailyStreak")) + 1 : 1;
    result.paid = prefs_.GetString(kPaidKey) != date;
    std::string marks(kTiles, '0');
    for (size_t i = 0; i < opened.size() && i < marks.size(); ++i) marks[i] = opened[i] ? '1' : '0';
    PreferenceStore::Transaction transaction(prefs_);
    prefs_.SetString(key("dailySolvedDate"), date);
    prefs_.SetInt(key("dailyStreak"), result.streak);
    prefs_.SetInt(key("dailyBestStreak"), std::max(result.streak, bestStreak()));
    prefs_.SetInt(key("dailyReveals"), reveals);
    prefs_.SetString(key("dailyOpened"), marks);
    if (result.paid) prefs_.SetString(kPaidKey, date);
    transaction.commit();
    return result;
}

std::string DailyPicture::shareText(const std::string& title, const CivilDate& day, const std::vector<bool>& opened,
                                    const std::string& revealsLabel, int reveals, const std::string& streakLabel,
                                    int streak) {
    std::string out = title + " " + isoDate(day) + "\n";
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const size_t i = static_cast<size_t>(r * 5 + c);
            out += i < opened.size() && opened[i] ? "\u2B1C" : "\U0001F7E6";
        }
        out += "\n";
    }
    out += revealsLabel + ": " + std::to_string(reveals) + " \u00B7 " + streakLabel + ": " + std::to_string(streak);
    return out;
}

std::vector<bool> DailyPicture::tilesFromNames(const std::vector<std::string>& names) {
    std::vector<bool> out(kTiles, false);
    for (const std::string& name : names)
        if (const int n = TileName::tileOf(name, kTiles)) out[static_cast<size_t>(n - 1)] = true;
    return out;
}

} // namespace pw
