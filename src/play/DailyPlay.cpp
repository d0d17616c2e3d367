// Daily picture play on the game screen: its start from the menu, the result panel that is its
// completion, the way back to the list's level, and sharing; the game state's side is PlayMode's.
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
#include "state/DailyCalendar.h"
#include "state/DailyPicture.h"
#include "state/GameGlobalManger.h"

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

void DailyPlay::Awake() {
    instance = this;
    PlayMode::dailyScreen = this;
}

void DailyPlay::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (PlayMode::dailyScreen == this) PlayMode::dailyScreen = nullptr;
}

void DailyPlay::Start() { updateMarker(); }

void DailyPlay::Update() {
    // The day can change while the game runs (midnight, a clock set): the marker follows it.
    if (!(DailyPicture::today() == markerDay_)) updateMarker();
}

DailyPicture DailyPlay::state() const { return DailyPicture(PreferenceStore::current(), GameGlobalManger::language()); }

int DailyPlay::todaysLevel() {
    Engine* e = Engine::current();
    auto asset = e ? e->assets().loadText(DailyPicture::kLevelList) : std::nullopt;
    if (!asset) return 0;
    auto calendar = e->assets().loadText(DailyCalendar::kAsset);
    return DailyCalendar::levelFor(DailyPicture::today(), calendar ? calendar->text : std::string(), asset->text);
}

void DailyPlay::updateMarker() {
    markerDay_ = DailyPicture::today();
    if (marker) marker->SetActive(!state().solvedOn(markerDay_));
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
    const int combined = todaysLevel();
    if (!store->mode().enterDaily(combined, today)) return;
    if (DisplaySelectedText* row = DisplaySelectedText::Instance()) row->ResetDisplayed();
    manager->loadLevel();
    if (privacyManager::hasConsent())
        AnalyticsService::CustomEvent("dailyStart", {{"date", dateNumber(today)}, {"combinedLevel", combined}});
}

void DailyPlay::openCompletion() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Manager* manager = Manager::Instance();
    if (!store) return;
    const PlayMode::Solve solve = store->mode().recordSolve();
    store->Save();
    if (manager) {
        manager->playSoundLevelComplete();
        manager->updateCurrencyText();
    }
    if (privacyManager::hasConsent())
        AnalyticsService::CustomEvent("dailyComplete", {{"date", dateNumber(solve.day)},
                                                        {"combinedLevel", store->combinedLevel},
                                                        {"revealsUsed", solve.revealsUsed},
                                                        {"streak", solve.streak}});
    showResult();
}

void DailyPlay::closeCompletion() { leave(); }

void DailyPlay::moveOn() { leave(); }

void DailyPlay::leave() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Manager* manager = Manager::Instance();
    show(resultPanel, false);
    if (!store || !store->mode().leaveDaily()) return;
    if (DisplaySelectedText* row = DisplaySelectedText::Instance()) row->ResetDisplayed();
    if (manager) manager->loadLevel();
}

void DailyPlay::Continue() {
    Manager* manager = Manager::Instance();
    GameGlobalManger* store = GameGlobalManger::Instance();
    // Over the daily's own completion the panel's Continue is the completion's next step, which
    // leaves the daily; shown from the menu for a day solved already, the panel only closes.
    if (manager && store && manager->levelCompleteShow && &store->mode().screen(*manager) == this) {
        manager->toggleLevelComplete();
        return;
    }
    show(resultPanel, false);
}

std::string DailyPlay::shareText() const {
    const CivilDate today = DailyPicture::today();
    DailyPicture daily = state();
    const std::optional<CivilDate> day = daily.lastSolved();
    if (!daily.solvedOn(today) || !day) return "";
    const std::string title = LocalizationManager::localized("DailyShareTitle");
    const std::string streak = LocalizationManager::localized("DailyStreak");
    if (daily.skipped())
        return DailyPicture::skippedShareText(title, *day, LocalizationManager::localized("DailySkipped"), streak,
                                              daily.streakOn(today));
    return DailyPicture::shareText(title, *day, daily.openedTiles(), LocalizationManager::localized("DailyReveals"),
                                   daily.revealsUsed(), streak, daily.streakOn(today));
}

void DailyPlay::showResult() {
    const CivilDate today = DailyPicture::today();
    DailyPicture daily = state();
    // The result is that of the last day solved: today's, or a later one's when the clock was set
    // back.
    const CivilDate day = daily.lastSolved().value_or(today);
    const std::vector<bool> opened = daily.openedTiles();
    if (grid) {
        for (int i = 0; i < grid->childCount() && i < DailyPicture::kTiles; ++i)
            if (auto* img = grid->GetChild(i)->GetComponent<Image>())
                img->color = opened[static_cast<size_t>(i)] ? openedColor : coveredColor;
    }
    if (auto* t = textOf(dateText)) t->text = isoDate(day);
    if (auto* t = textOf(statsText))
        t->text = (daily.skipped() ? LocalizationManager::localized("DailySkipped")
                                   : LocalizationManager::localized("DailyReveals") + ": " +
                                         std::to_string(daily.revealsUsed())) +
                  "   " + LocalizationManager::localized("DailyStreak") + ": " + std::to_string(daily.streakOn(today)) +
                  "   " + LocalizationManager::localized("DailyBestStreak") + ": " + std::to_string(daily.bestStreak());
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
