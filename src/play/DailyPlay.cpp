// Daily picture play: the switch of the game state to the daily's level and file and back, the
// once-a-day reward, the streak, the result panel and sharing.
#include "play/DailyPlay.h"

#include "localization/LocalizationManager.h"
#include "platform/base/Log.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/DisplaySelectedText.h"
#include "play/Manager.h"
#include "services/privacyManager.h"
#include "state/DailyPicture.h"
#include "state/GameGlobalManger.h"
#include "state/SolvedPictures.h"
#include "state/saturatingAdd.h"

namespace pw {

namespace {

int dateNumber(const CivilDate& d) { return d.year * 10000 + d.month * 100 + d.day; }

Text* textOf(GameObject* o) { return o ? o->GetComponent<Text>() : nullptr; }

void show(GameObject* o, bool on) {
    if (!o) return;
    o->SetActive(on);
    Canvas::setEnabledOn(o, on);
}

} // namespace

void DailyPlay::Awake() { instance = this; }

void DailyPlay::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DailyPlay::Start() { updateMarker(); }

DailyPicture DailyPlay::state() const { return DailyPicture(PreferenceStore::current(), GameGlobalManger::language()); }

int DailyPlay::todaysLevel() {
    Engine* e = Engine::current();
    auto asset = e ? e->assets().loadText(DailyPicture::kLevelList) : std::nullopt;
    if (!asset) return 0;
    return DailyPicture::levelFor(DailyPicture::today(),
                                  GameGlobalManger::parseLevelList(asset->text, DailyPicture::kLevelList));
}

void DailyPlay::updateMarker() {
    if (marker) marker->SetActive(!state().solvedOn(DailyPicture::today()));
}

void DailyPlay::Play() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Manager* manager = Manager::Instance();
    if (!store || !manager) return;
    manager->disableMenuPanel();
    const CivilDate today = DailyPicture::today();
    DailyPicture daily = state();
    if (daily.solvedOn(today)) {
        showResult();
        return;
    }
    if (store->playingDaily) return;
    int categoryIdx = 0, level = 0;
    const int combined = todaysLevel();
    if (!GameGlobalManger::decodeCombined(combined, categoryIdx, level)) {
        Log::info("no daily picture: the level list " + std::string(DailyPicture::kLevelList) + " names no level");
        return;
    }
    // The list's level is stored as it stands, then the board takes the daily's level and file.
    store->Save();
    listLevel_ = {store->currentCategoryIdx, store->currentLevel, store->combinedLevel, store->currentCategoryPath,
                  store->currentCategoryName};
    store->playingDaily = true;
    daily.begin(today);
    store->currentCategoryIdx = categoryIdx;
    store->currentLevel = level;
    store->combinedLevel = combined;
    store->currentCategoryPath = GameGlobalManger::categoryPaths[static_cast<size_t>(categoryIdx)];
    store->currentCategoryName = GameGlobalManger::getCategoryNameFromPath(store->currentCategoryPath);
    store->LoadLevel();
    if (DisplaySelectedText* row = DisplaySelectedText::Instance()) row->ResetDisplayed();
    manager->loadLevel();
    if (auto* t = textOf(manager->displayLevel)) t->text = LocalizationManager::localized("Daily");
    if (privacyManager::hasConsent())
        AnalyticsService::CustomEvent("dailyStart", {{"date", dateNumber(today)}, {"combinedLevel", combined}});
}

void DailyPlay::completeSolved() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Manager* manager = Manager::Instance();
    if (!store || !store->playingDaily) return;
    const CivilDate today = DailyPicture::today();
    const int used = std::max(0, GameGlobalManger::maxReveals - store->remainingReveals);
    DailyPicture::Solve solve = state().recordSolve(today, used, DailyPicture::tilesFromNames(store->openedButtons));
    if (solve.paid) store->currency = saturatingAdd(store->currency, DailyPicture::kReward);
    SolvedPictures(PreferenceStore::current(), GameGlobalManger::language()).add(store->combinedLevel);
    store->Save();
    if (manager) {
        manager->playSoundLevelComplete();
        manager->updateCurrencyText();
    }
    if (privacyManager::hasConsent())
        AnalyticsService::CustomEvent("dailyComplete", {{"date", dateNumber(today)},
                                                        {"combinedLevel", store->combinedLevel},
                                                        {"revealsUsed", used},
                                                        {"streak", solve.streak}});
    showResult();
}

void DailyPlay::leave() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Manager* manager = Manager::Instance();
    show(resultPanel, false);
    if (!store || !store->playingDaily) return;
    // The solved daily's board is not needed again; an unsolved one keeps its file.
    if (state().solvedOn(DailyPicture::today())) store->DeleteLevel();
    store->playingDaily = false;
    store->currentCategoryIdx = listLevel_.categoryIdx;
    store->currentLevel = listLevel_.level;
    store->combinedLevel = listLevel_.combined;
    store->currentCategoryPath = listLevel_.categoryPath;
    store->currentCategoryName = listLevel_.categoryName;
    store->LoadLevel();
    if (DisplaySelectedText* row = DisplaySelectedText::Instance()) row->ResetDisplayed();
    if (manager) manager->loadLevel();
}

void DailyPlay::Continue() {
    Manager* manager = Manager::Instance();
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (manager && store && store->playingDaily && manager->levelCompleteShow) {
        manager->toggleLevelComplete();  // leaves the daily
        return;
    }
    show(resultPanel, false);
}

std::string DailyPlay::shareText() const {
    const CivilDate today = DailyPicture::today();
    DailyPicture daily = state();
    if (!daily.solvedOn(today)) return "";
    return DailyPicture::shareText(LocalizationManager::localized("DailyShareTitle"), today, daily.openedTiles(),
                                   LocalizationManager::localized("DailyReveals"), daily.revealsUsed(),
                                   LocalizationManager::localized("DailyStreak"), daily.streakOn(today));
}

void DailyPlay::showResult() {
    const CivilDate today = DailyPicture::today();
    DailyPicture daily = state();
    const std::vector<bool> opened = daily.openedTiles();
    if (grid) {
        for (int i = 0; i < grid->childCount() && i < DailyPicture::kTiles; ++i)
            if (auto* img = grid->GetChild(i)->GetComponent<Image>())
                img->color = opened[static_cast<size_t>(i)] ? openedColor : coveredColor;
    }
    if (auto* t = textOf(dateText)) t->text = isoDate(today);
    if (auto* t = textOf(statsText))
        t->text = LocalizationManager::localized("DailyReveals") + ": " + std::to_string(daily.revealsUsed()) + "   " +
                  LocalizationManager::localized("DailyStreak") + ": " + std::to_string(daily.streakOn(today)) + "   " +
                  LocalizationManager::localized("DailyBestStreak") + ": " + std::to_string(daily.bestStreak());
    if (auto* t = textOf(confirmText)) t->text = "";
    show(resultPanel, true);
    updateMarker();
}

void DailyPlay::Share() {
    const std::string text = shareText();
    if (text.empty()) return;
    const ShareResult how = Device::ShareText(text);
    const int recorded = static_cast<int>(how);
    Log::info("daily shared (" + std::to_string(recorded) + "):\n" + text);
    if (auto* t = textOf(confirmText))
        t->text = LocalizationManager::localized(how == ShareResult::Sheet    ? "DailyShared"
                                                 : how == ShareResult::Copied ? "DailyCopied"
                                                                              : "DailyShareFailed");
    if (how != ShareResult::Failed && privacyManager::hasConsent())
        AnalyticsService::CustomEvent("share", {{"date", dateNumber(DailyPicture::today())}, {"how", recorded}});
}

} // namespace pw
