// The tutorial's steps on the game screen: which panel of the overlay shows, kept in tutorialGame.
#include "play/Manager.h"

#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "state/GameGlobalManger.h"

namespace pw {

void Manager::incrementTutorial(int newState) {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Log::info("tutorial " + std::to_string(newState));
    if (!store) {
        Log::info("tutorial: no game state to keep the step in");
        return;
    }
    GameObject* panels[] = {Tutorial_1_OpenImage, Tutorial_2_ChooseLetters, Tutorial_4_OutOfOpeners,
                            Tutorial_6_OutOfCredits};
    auto hideEverything = [&] {
        Canvas::setEnabledOn(TutorialCanvas, false);
        for (GameObject* p : panels) Canvas::setEnabledOn(p, false);
        if (TutorialCanvas) TutorialCanvas->SetActive(false);
    };
    // A request that does not move forward only hides the overlay; the step stays and nothing is saved.
    if (store->tutorialGame >= newState) {
        hideEverything();
        return;
    }
    for (GameObject* p : panels) Canvas::setEnabledOn(p, false);
    store->tutorialGame = newState;
    // Steps 1, 2, 4 and 6 show their panel; 3, 5 and 7 on show nothing.
    const int panel = newState == 1 ? 0 : newState == 2 ? 1 : newState == 4 ? 2 : newState == 6 ? 3 : -1;
    if (panel >= 0) {
        if (TutorialCanvas) TutorialCanvas->SetActive(true);
        Canvas::setEnabledOn(TutorialCanvas, true);
        Canvas::setEnabledOn(panels[panel], true);
    } else {
        hideEverything();
    }
    store->Save();
    Log::info("tutorial loaded" + std::to_string(newState));
}

void Manager::resetTutorial() {
    if (GameGlobalManger* store = GameGlobalManger::Instance()) store->tutorialGame = 0;
    incrementTutorial(1);
}

} // namespace pw
