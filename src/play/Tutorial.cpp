// The tutorial's steps on the game screen: which panel of the overlay shows, kept in tutorialGame.
#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "play/Manager.h"
#include "state/GameGlobalManger.h"

namespace pw {

namespace {
// The panel of a step: 0 to 3 for steps 1, 2, 4 and 6; -1 for the steps that show none.
int panelOfStep(int step) { return step == 1 ? 0 : step == 2 ? 1 : step == 4 ? 2 : step == 6 ? 3 : -1; }
} // namespace

void Manager::showTutorialPanel(int step) {
    GameObject* panels[] = {Tutorial_1_OpenImage, Tutorial_2_ChooseLetters, Tutorial_4_OutOfOpeners,
                            Tutorial_6_OutOfCredits};
    for (GameObject* p : panels) Canvas::setEnabledOn(p, false);
    const int panel = panelOfStep(step);
    if (panel >= 0) {
        if (TutorialCanvas) TutorialCanvas->SetActive(true);
        Canvas::setEnabledOn(TutorialCanvas, true);
        Canvas::setEnabledOn(panels[panel], true);
    } else {
        Canvas::setEnabledOn(TutorialCanvas, false);
        if (TutorialCanvas) TutorialCanvas->SetActive(false);
    }
}

void Manager::incrementTutorial(int newState) {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Log::info("tutorial " + std::to_string(newState));
    if (!store) {
        Log::info("tutorial: no game state to keep the step in");
        return;
    }
    // A request that does not move forward only hides the overlay; the step stays and nothing is saved.
    if (store->tutorialGame >= newState) {
        showTutorialPanel(0);
        return;
    }
    store->tutorialGame = newState;
    // Steps 1, 2, 4 and 6 show their panel; 3, 5 and 7 on show nothing.
    showTutorialPanel(newState);
    store->Save();
    Log::info("tutorial loaded" + std::to_string(newState));
}

void Manager::resumeTutorial() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    // Steps 2, 4 and 6 end only with their panel's button: a stored one shows its panel again,
    // or the tutorial could never go on.
    const int step = store->tutorialGame;
    if (step == 2 || step == 4 || step == 6) showTutorialPanel(step);
}

void Manager::resetTutorial() {
    if (GameGlobalManger* store = GameGlobalManger::Instance()) store->tutorialGame = 0;
    incrementTutorial(1);
}

} // namespace pw
