// Daily picture play on the game screen: its start from the menu, the result panel that is its
// completion, the way back to the list's level, and sharing; the game state's side is PlayMode's.
#include "play/DailyPlay.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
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

// Packs the date into one sortable number for analytics: 7 March 2024 becomes 20240307.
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

void DailyPlay::Start() {
    if (auto* t = textOf(confirmText)) confirmedColor_ = t->color;
    updateMarker();
}

void DailyPlay::Update() {
    // The day can change while the game runs (midnight, a clock set): the marker follows it.
    if (!(DailyPicture::today() == markerDay_)) updateMarker();
}

// Built afresh on each call, so a change of language or preference store is picked up at once.
DailyPicture DailyPlay::state() const { return DailyPicture(PreferenceStore::current(), GameGlobalManger::language()); }

int DailyPlay::todaysLevel() { return levelOn(DailyPicture::today()); }

int DailyPlay::levelOn(const CivilDate& day) {
    Engine* e = Engine::current();
    auto asset = e ? e->assets().loadText(DailyPicture::kLevelList) : std::nullopt;
    if (!asset) return 0;
    auto calendar = e->assets().loadText(DailyCalendar::kAsset);
    return DailyCalendar::levelFor(day, calendar ? calendar->text : std::string(), asset->text);
}

void DailyPlay::updateMarker() {
    markerDay_ = DailyPicture::today();
    if (marker) marker->SetActive(!state().solvedOn(markerDay_));
    GameGlobalManger* store = GameGlobalManger::Instance();
    const char* key = store && store->mode().daily() ? "DailyBackToLevel" : "DailyButton";
    // The label's own localized text is set at its start, which may come after this one's.
    if (auto* label = menuEntryTitle ? menuEntryTitle->GetComponent<LocalizedText>() : nullptr) label->key = key;
    if (auto* t = textOf(menuEntryTitle)) t->text = LocalizationManager::localized(key);
}

bool DailyPlay::resultShown() const {
    auto* canvas = resultPanel ? resultPanel->GetComponent<Canvas>() : nullptr;
    return resultPanel && resultPanel->activeInHierarchy() && canvas && canvas->enabled();
}

std::string DailyPlay::screenDate(const CivilDate& day) {
    auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    std::string format = LocalizationManager::localized("DailyDateFormat");
    if (format.find("{y}") == std::string::npos) return isoDate(day);
    for (const auto& [field, value] : {std::pair<std::string, std::string>{"{d}", two(day.day)},
                                       {"{m}", two(day.month)},
                                       {"{y}", std::to_string(day.year)}})
        if (const size_t at = format.find(field); at != std::string::npos) format.replace(at, field.size(), value);
    return format;
}

void DailyPlay::Play() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Manager* manager = Manager::Instance();
    if (!store || !manager) return;
    manager->disableMenuPanel();
    if (store->mode().daily()) {
        // The way back: the list's level where the player left it; the daily keeps its board.
        leave();
        return;
    }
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
    updateMarker();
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
    updateMarker();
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
    if (auto* t = textOf(dateText)) t->text = screenDate(day);
    if (auto* t = textOf(statsText))
        t->text = (daily.skipped() ? LocalizationManager::localized("DailySkipped")
                                   : LocalizationManager::localized("DailyReveals") + ": " +
                                         std::to_string(daily.revealsUsed())) +
                  " \u00B7 " + LocalizationManager::localized("DailyStreak") + ": " +
                  std::to_string(daily.streakOn(today)) + " \u00B7 " +
                  LocalizationManager::localized("DailyBestStreak") + ": " + std::to_string(daily.bestStreak());
    if (auto* t = textOf(confirmText)) t->text = "";
    ++shares_;  // an answer still to come is for a panel shown before
    showPicture(day);
    show(resultPanel, true);
    updateMarker();
}

void DailyPlay::showPicture(const CivilDate& day) {
    Image* img = picture ? picture->GetComponent<Image>() : nullptr;
    Text* answer = textOf(answerText);
    GameGlobalManger* store = GameGlobalManger::Instance();
    Manager* manager = Manager::Instance();
    // On the board: the daily just solved, uncovered there.
    if (store && manager && store->mode().daily()) {
        GameObject* board = GameObject::Find("ImageToGuess");
        Image* source = board ? board->GetComponent<Image>() : nullptr;
        if (img) img->sprite = source ? source->sprite : nullptr;
        if (answer) answer->text = manager->correctWord;
        return;
    }
    // From the menu, over the list's level: the picture of the day shown, from its category.
    int categoryIdx = 0, level = 0;
    SpriteRef found;
    std::string key;
    Engine* e = Engine::current();
    if (e && GameGlobalManger::decodeCombined(levelOn(day), categoryIdx, level))
        for (const SpriteRef& p : e->assets().loadAllSprites(
                 "Levels\\" + GameGlobalManger::categoryPaths[static_cast<size_t>(categoryIdx)])) {
            const size_t cut = p->name.find('_');
            if (cut == std::string::npos || p->name.substr(0, cut) != std::to_string(level)) continue;
            found = p;
            key = p->name.substr(cut + 1);
        }
    if (img) img->sprite = found;
    if (answer) answer->text = found ? LocalizationManager::localized(key) : "";
}

void DailyPlay::Share() {
    const std::string text = shareText();
    if (text.empty()) return;
    const int asked = ++shares_;
    if (auto* t = textOf(confirmText)) t->text = "";
    // The answer may come in a later frame (a browser's share sheet or clipboard): it is shown
    // only while this panel, and this share, are still the ones on the screen.
    Device::ShareText(text, [asked](ShareResult how) {
        if (DailyPlay* daily = DailyPlay::Instance(); daily && daily->shares_ == asked) daily->shareEnded(how);
    });
}

void DailyPlay::shareEnded(ShareResult how) {
    const int recorded = static_cast<int>(how);
    const std::string text = shareText();
    Log::info("daily share (" + std::to_string(recorded) + "):\n" + text);
    if (auto* t = textOf(confirmText)) {
        t->text = LocalizationManager::localized(how == ShareResult::Sheet    ? "DailyShared"
                                                 : how == ShareResult::Copied ? "DailyCopied"
                                                                              : "DailyShareFailed");
        t->color = how == ShareResult::Failed ? failedColor : confirmedColor_;
    }
    if (how != ShareResult::Failed && privacyManager::hasConsent())
        AnalyticsService::CustomEvent("share", {{"date", dateNumber(DailyPicture::today())}, {"how", recorded}});
}

} // namespace pw
