// The list's level or the daily picture on the board: the board's file, the saved keys, what a
// win books and a solve records, who shows the completion, and the switch to the daily and back.
#include "state/PlayMode.h"

#include "platform/base/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "state/DailyPicture.h"
#include "state/GameGlobalManger.h"
#include "state/SolvedPictures.h"
#include "state/TileName.h"
#include "state/saturatingAdd.h"

#include <algorithm>

namespace pw {

namespace {

DailyPicture dailyRecord() { return DailyPicture(PreferenceStore::current(), GameGlobalManger::language()); }

SolvedPictures gallery() { return SolvedPictures(PreferenceStore::current(), GameGlobalManger::language()); }

} // namespace

bool PlayMode::daily() const { return store_.playingDaily; }

PlayMode::Title PlayMode::title() const {
    if (daily()) return {"Daily"};
    return {"Level", store_.currentLevelIdx + 1};
}

// ---- The board's record -------------------------------------------------------------------------

std::string PlayMode::levelFilePath() const {
    if (daily()) return dailyRecord().filePath();
    return DataFiles::directory() + "/Data" + std::to_string(store_.currentCategoryIdx) + "_" +
           std::to_string(store_.currentLevel) + GameGlobalManger::language() + ".dat";
}

void PlayMode::saveProgress(PreferenceStore& p, const std::string& lang) const {
    if (daily()) return;
    p.SetInt(lang + "currentCategoryIdx", store_.currentCategoryIdx);
    p.SetInt(lang + "currentLevel", store_.currentLevel);
    p.SetInt(lang + "currentLevelIdx", store_.currentLevelIdx);
    // The solved level whose rewards are booked is stored with the bonus it booked, and with its
    // picture in the gallery in the same commit: a save may come before the completion records the
    // solve (a skip's set-up saves in the frame of the win), and no kill may leave a booked solve
    // outside the gallery.
    const std::string booked = lang + GameGlobalManger::kRewardsBookedKey;
    if (store_.rewardsBookedLevel != 0) {
        p.SetInt(booked, store_.rewardsBookedLevel);
        SolvedPictures(p, lang).add(store_.rewardsBookedLevel);
    } else {
        p.DeleteKey(booked);
    }
}

// ---- A solve ------------------------------------------------------------------------------------

void PlayMode::bookWin() {
    // The daily's win pays through the daily's own record (once per day), not the list's.
    if (daily()) return;
    store_.bonusReward = saturatingAdd(store_.remainingReveals, GameGlobalManger::levelClearBonus);
    store_.bonusCurrency = saturatingAdd(store_.bonusCurrency, store_.bonusReward);
    store_.creditsReward = GameGlobalManger::levelCreditReward;
    store_.rewardsBookedLevel = store_.combinedLevel;
}

PlayMode::Solve PlayMode::recordSolve() {
    if (!daily()) {
        gallery().add(store_.combinedLevel);
        return {};
    }
    Solve solve;
    // The day the daily was opened, whatever the clock says now (opened before midnight, solved
    // after it: the day before's).
    solve.day = store_.dailyDay_;
    DailyPicture::Result result;
    result.opened = DailyPicture::tilesFromNames(store_.openedButtons);
    result.revealsUsed = revealsSpent(result.opened);
    result.skipped = allLettersLocked();
    PreferenceStore& prefs = PreferenceStore::current();
    // The day's record with its coins, and the gallery's entry, in one commit.
    PreferenceStore::Transaction transaction(prefs);
    const DailyPicture::Solve recorded = dailyRecord().recordSolve(solve.day, result, store_.currency);
    gallery().add(store_.combinedLevel);
    transaction.commit();
    solve.revealsUsed = result.revealsUsed;
    solve.streak = recorded.streak;
    solve.paid = recorded.paid;
    solve.skipped = result.skipped;
    return solve;
}

int PlayMode::revealsSpent(const std::vector<bool>& opened) {
    // The daily's prices are fixed, so the open tiles tell what was spent, the reveals of a
    // more-reveals hint included.
    int spent = 0;
    for (size_t i = 0; i < opened.size(); ++i)
        if (opened[i])
            spent = saturatingAdd(spent, GameGlobalManger::revealCostDaily[static_cast<size_t>(
                                             TileName::ring(static_cast<int>(i) + 1))]);
    return spent;
}

bool PlayMode::allLettersLocked() const {
    // The skip locks every letter of the answer; a board whose every letter was given is not
    // solved by the player.
    bool any = false;
    for (size_t i = 0; i < store_.correctChars.size() && i < store_.lockedInChars.size(); ++i) {
        const char32_t c = store_.correctChars[i];
        if (c == U'\0' || c == U' ') continue;
        if (!store_.lockedInChars[i]) return false;
        any = true;
    }
    return any;
}

PlayMode::Screen& PlayMode::screen(Screen& list) const { return daily() && dailyScreen ? *dailyScreen : list; }

// ---- A level the board cannot set up ------------------------------------------------------------

void PlayMode::passOver() {
    // The daily has no next entry, and the list's position is not its to move: the list's level
    // comes back as the player left it.
    if (daily()) {
        Log::info("the daily picture cannot be set up; back to the list's level");
        leaveDaily();
        return;
    }
    store_.increaseLevel();
}

// ---- The switch ---------------------------------------------------------------------------------

bool PlayMode::enterDaily(int combined, const CivilDate& day) {
    if (daily()) return false;
    int categoryIdx = 0, level = 0;
    if (!GameGlobalManger::decodeCombined(combined, categoryIdx, level)) {
        Log::info("no daily picture: the level list " + std::string(DailyPicture::kLevelList) + " names no level");
        return false;
    }
    // The list's level is stored as it stands, then the board takes the daily's level and file.
    store_.Save();
    store_.listPlace_ = {store_.currentCategoryIdx, store_.currentLevel, store_.combinedLevel,
                         store_.currentCategoryPath, store_.currentCategoryName};
    store_.playingDaily = true;
    store_.dailyDay_ = day;
    dailyRecord().begin(day);
    // The daily's tiles cost the same for every player.
    GameGlobalManger::revealCost = std::span<int, 3>(GameGlobalManger::revealCostDaily);
    store_.currentCategoryIdx = categoryIdx;
    store_.currentLevel = level;
    store_.combinedLevel = combined;
    store_.currentCategoryPath = GameGlobalManger::categoryPaths[static_cast<size_t>(categoryIdx)];
    store_.currentCategoryName = GameGlobalManger::getCategoryNameFromPath(store_.currentCategoryPath);
    store_.LoadLevel();
    return true;
}

bool PlayMode::leaveDaily() {
    if (!daily()) return false;
    // The solved daily's board is not needed again; an unsolved one keeps its file.
    if (dailyRecord().solvedOn(store_.dailyDay_)) store_.DeleteLevel();
    store_.playingDaily = false;
    const ListPlace& place = store_.listPlace_;
    store_.currentCategoryIdx = place.categoryIdx;
    store_.currentLevel = place.level;
    store_.combinedLevel = place.combined;
    store_.currentCategoryPath = place.categoryPath;
    store_.currentCategoryName = place.categoryName;
    GameGlobalManger::setRevealCostsByIdx(store_.currentLevelIdx);
    store_.LoadLevel();
    return true;
}

} // namespace pw
