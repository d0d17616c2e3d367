// The layout check's way through the game: taps at the centres of the named controls, as a player's
// finger would, and a few settings of the game state where a player would need many levels (a bonus
// to claim, the rating prompt being due).
#include "app/LayoutTour.h"

#include "app/ScriptRunner.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/base/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "play/DisplaySelectedText.h"
#include "play/LetterHandler.h"
#include "play/Manager.h"
#include "services/rateUs.h"
#include "state/GameGlobalManger.h"

namespace pw {

namespace {
// Long enough for a panel's show animation and a letter's entry to end.
constexpr int kSettleFrames = 40;
} // namespace

bool LayoutTour::frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!app_.step()) {
            error_ = "the game ended";
            return false;
        }
    return true;
}

bool LayoutTour::seconds(float s) { return frames(static_cast<int>(s / SdlApp::kFixedFrameTime + 0.5f)); }

bool LayoutTour::tap(const std::string& name) {
    ScriptCommand press;
    press.kind = ScriptCommand::Kind::Tap;
    press.target = name;
    ScriptRunner runner(app_.engine(), {press});
    if (runner.run([this] { return app_.step(); }) == ScriptRunner::Status::Failed) {
        error_ = "cannot tap " + name + ": " + runner.error();
        return false;
    }
    return true;
}

bool LayoutTour::look(const std::string& state) {
    if (!frames(kSettleFrames)) return false;
    visit_(state);
    return true;
}

// Taps, for each letter of the answer, a free button that shows it.
bool LayoutTour::solve() {
    Manager* manager = Manager::Instance();
    if (!manager) {
        error_ = "no game screen";
        return false;
    }
    for (char32_t letter : utf8::decode(manager->correctWord)) {
        if (letter == U' ') continue;
        LetterHandler* free = nullptr;
        for (LetterHandler* b : app_.engine().FindObjectsOfType<LetterHandler>())
            if (b->isFree() && b->letter == letter) {
                free = b;
                break;
            }
        if (!free) {
            error_ = "no free letter button for the answer " + manager->correctWord;
            return false;
        }
        if (!tap(free->gameObject()->name())) return false;
    }
    return true;
}

// Fills every slot with the pool's letters in button order, which spells a wrong answer.
bool LayoutTour::fillWrongly() {
    DisplaySelectedText* row = DisplaySelectedText::Instance();
    if (!row) return false;
    std::vector<LetterHandler*> buttons = app_.engine().FindObjectsOfType<LetterHandler>();
    for (int guard = 0; !row->isFull() && guard < 40; ++guard) {
        LetterHandler* free = nullptr;
        for (LetterHandler* b : buttons)
            if (b->isFree()) {
                free = b;
                break;
            }
        if (!free || !tap(free->gameObject()->name())) return false;
    }
    return true;
}

bool LayoutTour::takeAllBack() {
    DisplaySelectedText* row = DisplaySelectedText::Instance();
    for (int guard = 0; row && guard < DisplaySelectedText::kCapacity; ++guard) {
        bool any = false;
        for (int i = 0; i < row->slotCount(); ++i)
            if (!row->slotText(i).empty() && row->slotText(i) != " ") any = true;
        if (!any) break;
        if (!tap("SelectedText")) return false;
    }
    return true;
}

// Opens tiles in order until one cannot be paid for (the reveals are spent).
bool LayoutTour::tapTilesUntilOutOfReveals() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    for (int i = 1; i <= 25 && store && store->tutorialGame < 4; ++i) {
        GameObject* tile = app_.engine().find("Tile (" + std::to_string(i) + ")");
        if (!tile || !EventSystem::of(app_.engine()).isHitTestable(*tile)) continue;
        if (!tap(tile->name()) || !frames(2)) return false;
    }
    if (!store || store->tutorialGame != 4) {
        error_ = "running out of reveals did not show the tutorial's fourth step";
        return false;
    }
    return true;
}

bool LayoutTour::run(std::string& error) {
    auto fail = [&] {
        error = error_;
        return false;
    };
    GameGlobalManger* store = nullptr;
    const bool ok = [&] {
        if (!frames(3) || !look("privacy dialog")) return false;
        if (!tap("AcceptConsent") || !look("tutorial 1")) return false;
        if (!tap("Tile (1)") || !look("tutorial 2")) return false;
        if (!tap("TutorialNext") || !look("tutorial 3")) return false;
        if (!tapTilesUntilOutOfReveals() || !look("tutorial 4")) return false;
        if (!tap("TutorialNext") || !look("tutorial 5")) return false;
        // A hint dearer than the coins: the store's coins page and the tutorial's sixth step.
        if (!tap("StoreButton") || !frames(10) || !tap("HintSkipLevel") || !look("tutorial 6")) return false;
        if (!tap("TutorialNext") || !look("tutorial 7")) return false;
        if (!tap("StoreClose") || !look("level")) return false;
        if (!fillWrongly() || !frames(15)) return false;
        visit_("wrong answer");
        if (!takeAllBack()) return false;
        store = GameGlobalManger::Instance();
        if (!store) return false;
        store->bonusCurrency = 0;
        if (!solve() || !seconds(2.0f) || !look("completion")) return false;
        if (!tap("NextLevel") || !frames(kSettleFrames)) return false;
        // Enough bonus points for a claim, and few enough that the panel offers the bonus advert too.
        store->bonusCurrency = GameGlobalManger::bonusMinAmount;
        if (!solve() || !seconds(2.0f) || !look("completion with a bonus to claim")) return false;
        if (!tap("NextLevel") || !frames(kSettleFrames)) return false;
        // The bonus's coins land on the counter before the store opens (no coin flies over it).
        if (!seconds(3.0f) || !tap("StoreButton") || !look("store hints page")) return false;
        if (!tap("SelectHint") || !seconds(1.0f) || !look("store coins page")) return false;
        if (!tap("DisplayAdButton") || !seconds(1.0f) || !look("house advert")) return false;
        if (!seconds(5.5f) || !tap("HouseAdvertClose") || !frames(5)) return false;
        if (!tap("StoreClose") || !frames(5)) return false;
        // The video's coins land before the menu opens.
        if (!seconds(3.0f) || !tap("MenuButton") || !look("menu")) return false;
        if (!tap("MenuLanguage") || !look("language page")) return false;
        if (!tap("LanguageBack") || !frames(5)) return false;
        if (!tap("MenuGalleryButton") || !look("gallery page")) return false;
        // A category with no solved picture yet.
        if (!tap("GalleryCategory (3)") || !look("gallery empty category")) return false;
        if (!tap("GalleryBack") || !frames(5)) return false;
        // The daily picture from the menu; the menu over it offers the way back to the level.
        if (!tap("DailyButton") || !frames(kSettleFrames) || !tap("MenuButton") || !look("menu over the daily"))
            return false;
        if (!tap("DailyButton") || !frames(kSettleFrames) || !tap("MenuButton") || !frames(5)) return false;
        // Solved: its result with the picture and the day's grid, and what a share did.
        if (!tap("DailyButton") || !frames(kSettleFrames) || !solve() || !seconds(2.0f) || !look("daily result"))
            return false;
        if (!tap("DailyShareButton") || !frames(5) || !look("daily result shared")) return false;
        // A system that can neither share nor copy (as a browser page without clipboard access).
        app_.system().setPageShare([](const std::string&, ShareDone done) { done(ShareResult::Failed); });
        const bool failed = tap("DailyShareButton") && frames(5) && look("daily result not shared");
        app_.system().setPageShare(nullptr);
        if (!failed) return false;
        if (!tap("DailyContinue") || !frames(kSettleFrames)) return false;
        rateUs* rating = rateUs::Instance();
        if (!rating) return false;
        rating->levelsWithoutRate = -1;
        rating->checkForRateUsDialog();
        return look("rating dialog");
    }();
    return ok ? true : fail();
}

} // namespace pw
