// The tutorial on the real game screen: which panel shows at each step, what is saved, and that a
// panel lets the player touch the control it points at.
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "play/TutorialPointer.h"
#include "support/GameScreenTestSupport.h"

#include <algorithm>

using namespace pw;
using namespace pw::test;

namespace {

const char* const kPanels[] = {"Tutorial_1_OpenImage", "Tutorial_2_ChooseLetters", "Tutorial_4_OutOfOpeners",
                               "Tutorial_6_OutOfCredits"};

class TutorialTest : public GameScreenTest {
protected:
    bool canvasOn(const char* name) {
        GameObject* o = driver->find(name);
        return o && o->GetComponent<Canvas>() && o->GetComponent<Canvas>()->enabled();
    }
    // The panel shown, or "" when the overlay shows nothing; fails when more than one shows.
    std::string shownPanel() {
        GameObject* overlay = driver->find("Tutorial");
        const bool overlayShown = overlay->activeSelf() && canvasOn("Tutorial");
        std::string shown;
        for (const char* p : kPanels) {
            if (!canvasOn(p)) continue;
            EXPECT_EQ(shown, "") << "two panels at once: " << shown << " and " << p;
            shown = p;
        }
        if (!overlayShown) {
            EXPECT_EQ(shown, "") << "a panel is enabled under a hidden overlay";
            return "";
        }
        return shown;
    }
    int loggedExactly(const std::string& line) {
        const auto& lines = driver->log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == line; }));
    }
    // Opens the corner tiles, then leaves no reveals for the next one.
    void spendAllReveals() {
        for (const char* t : {"Tile (1)", "Tile (5)", "Tile (21)", "Tile (25)"}) ASSERT_TRUE(driver->tap(t));
        store().remainingReveals = 0;
        manager().updateCurrentReveals();
    }
    int storedStep() { return prefs->GetInt("tutorialGame", -1); }
};

TEST_F(TutorialTest, TheFirstStepShowsPanelOneAndSavesIt) {
    EXPECT_EQ(store().tutorialGame, 0);
    EXPECT_EQ(shownPanel(), "") << "nothing shows as the scene starts";
    manager().incrementTutorial(1);
    EXPECT_EQ(shownPanel(), "Tutorial_1_OpenImage");
    EXPECT_TRUE(driver->find("Tutorial")->activeSelf());
    EXPECT_EQ(storedStep(), 1);
    EXPECT_EQ(loggedExactly("tutorial 1"), 1);
    EXPECT_EQ(loggedExactly("tutorial loaded1"), 1);
}

TEST_F(TutorialTest, ATileTapGoesThroughPanelOneAndItsButtonEndsPanelTwo) {
    manager().incrementTutorial(1);
    driver->step();
    ASSERT_TRUE(driver->tap("Tile (23)"));
    EXPECT_LT(store().remainingReveals, GameGlobalManger::maxReveals) << "the tile under the arrow was opened";
    EXPECT_EQ(store().openedButtons[0], "Tile (23)");
    EXPECT_EQ(shownPanel(), "Tutorial_2_ChooseLetters");
    EXPECT_EQ(storedStep(), 2);

    // The letter buttons the panel points at still take taps.
    LetterHandler* b = button(answer()[0]);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(driver->tap(b->gameObject()->name()));
    EXPECT_TRUE(b->isUsed);
    EXPECT_EQ(row().slotText(0), utf8::encode(answer()[0]));

    ASSERT_TRUE(driver->tap("TutorialNext"));
    EXPECT_EQ(store().tutorialGame, 3);
    EXPECT_EQ(storedStep(), 3);
    EXPECT_EQ(shownPanel(), "");
    EXPECT_FALSE(driver->find("Tutorial")->activeSelf());
}

TEST_F(TutorialTest, ABackwardRequestHidesEverythingAndSavesNothing) {
    manager().incrementTutorial(2);
    ASSERT_EQ(shownPanel(), "Tutorial_2_ChooseLetters");
    store().currency = 7;  // changed but not saved: a save would store it
    manager().incrementTutorial(1);
    EXPECT_EQ(shownPanel(), "");
    EXPECT_FALSE(driver->find("Tutorial")->activeSelf());
    EXPECT_EQ(store().tutorialGame, 2);
    EXPECT_EQ(prefs->GetInt("currency"), 100);
    EXPECT_EQ(loggedExactly("tutorial loaded1"), 0);
    manager().incrementTutorial(2);  // a repeated request is backward too
    EXPECT_EQ(shownPanel(), "");
}

TEST_F(TutorialTest, RunningOutOfRevealsShowsPanelFourOnlyFromStepThreeAndOnlyOnce) {
    manager().incrementTutorial(2);
    spendAllReveals();
    ASSERT_TRUE(driver->tap("Tile (2)"));
    driver->step(3);
    EXPECT_EQ(store().tutorialGame, 2) << "at step 2 a refused tile moves nothing";

    manager().incrementTutorial(3);
    driver->step(30);  // the first warning is over
    ASSERT_FALSE(manager().outOfReveals);
    ASSERT_TRUE(driver->tap("Tile (3)"));
    EXPECT_EQ(shownPanel(), "Tutorial_4_OutOfOpeners");
    EXPECT_EQ(storedStep(), 4);
    driver->step(10);  // later frames of the same warning ask for nothing more
    EXPECT_EQ(loggedExactly("tutorial 4"), 1);
    EXPECT_TRUE(EventSystem::of(engine()).isHitTestable(*driver->find("StoreButton"))) << "the button the arrow points at is free";
    ASSERT_TRUE(driver->tap("TutorialNext"));
    EXPECT_EQ(store().tutorialGame, 5);
    EXPECT_EQ(shownPanel(), "");
}

TEST_F(TutorialTest, RunningOutOfCoinsShowsPanelSixOnTheStoreAndSevenEndsTheTutorial) {
    manager().incrementTutorial(5);
    ASSERT_TRUE(driver->tap("StoreButton"));
    ASSERT_TRUE(driver->tap("HintSkipLevel")) << "a hint the coins do not pay for";
    ASSERT_TRUE(manager().outOfCredits);
    driver->step();
    EXPECT_EQ(shownPanel(), "Tutorial_6_OutOfCredits");
    EXPECT_EQ(storedStep(), 6);
    // The store opened on its coins page stays pressable under the panel.
    for (const char* control : {"SelectHint", "SelectCredits", "StoreClose"})
        EXPECT_TRUE(EventSystem::of(engine()).isHitTestable(*driver->find(control))) << control;
    // Closed, the store takes the panel's card and arrow with it: the bar's buttons are free.
    ASSERT_TRUE(driver->tap("StoreClose"));
    driver->step();
    EXPECT_EQ(shownPanel(), "Tutorial_6_OutOfCredits");
    EXPECT_TRUE(EventSystem::of(engine()).isHitTestable(*driver->find("StoreButton")));
    EXPECT_TRUE(EventSystem::of(engine()).isHitTestable(*driver->find("MenuButton")));
    EXPECT_FALSE(EventSystem::of(engine()).isHitTestable(*driver->find("TutorialNext"))) << "no panel button shows";
    ASSERT_TRUE(driver->tap("StoreButton"));
    driver->step(30);
    ASSERT_TRUE(driver->tap("TutorialNext"));
    EXPECT_EQ(store().tutorialGame, 7);
    EXPECT_EQ(storedStep(), 7);
    EXPECT_EQ(shownPanel(), "");

    // Over: neither warning nor a tile tap brings a panel back.
    ASSERT_TRUE(driver->tap("StoreClose"));
    spendAllReveals();
    ASSERT_TRUE(driver->tap("Tile (2)"));
    manager().outOfCredits = true;
    driver->step(30);
    EXPECT_EQ(shownPanel(), "");
    EXPECT_EQ(store().tutorialGame, 7);
}

TEST_F(TutorialTest, AnyHigherStepIsTakenDirectlyAndResetStartsOverFromAnyStep) {
    manager().incrementTutorial(1);
    manager().incrementTutorial(4);
    EXPECT_EQ(shownPanel(), "Tutorial_4_OutOfOpeners");
    for (int from : {0, 2, 7, 12}) {
        store().tutorialGame = from;
        manager().resetTutorial();
        EXPECT_EQ(store().tutorialGame, 1) << from;
        EXPECT_EQ(storedStep(), 1) << from;
        EXPECT_EQ(shownPanel(), "Tutorial_1_OpenImage") << from;
    }
}

TEST_F(TutorialTest, TheStepSurvivesARestartAndAStepWaitingForItsButtonShowsItsPanelAgain) {
    struct Case {
        int step;
        std::string panel;  // shown after the restart
    };
    const Case cases[] = {{1, ""}, {2, "Tutorial_2_ChooseLetters"}, {3, ""}, {4, "Tutorial_4_OutOfOpeners"},
                          {5, ""}, {6, "Tutorial_6_OutOfCredits"}, {7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        store().tutorialGame = c.step;
        store().Save();
        start();
        EXPECT_EQ(store().tutorialGame, c.step);
        EXPECT_EQ(shownPanel(), c.panel);
        if (c.panel.empty()) continue;
        // The panel's button leads on, as before the restart (the out-of-coins panel lies on the store).
        if (c.step == 6) manager().enableStoreCoinPanel();
        driver->step(30);
        ASSERT_TRUE(driver->tap("TutorialNext"));
        EXPECT_EQ(storedStep(), c.step + 1);
        EXPECT_EQ(shownPanel(), "");
        manager().disableStorePanel();
    }
}

TEST_F(TutorialTest, ThePrivacyDialogOpenedFromTheMenuGivesTheWaitingPanelBackWhenItCloses) {
    manager().incrementTutorial(2);
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step();
    ASSERT_TRUE(driver->tap("MenuPrivacy"));
    driver->step();
    ASSERT_TRUE(driver->tap("DeclineConsent"));
    driver->step();
    EXPECT_EQ(store().tutorialGame, 2);
    EXPECT_EQ(shownPanel(), "Tutorial_2_ChooseLetters");
    ASSERT_TRUE(driver->tap("TutorialNext"));
    EXPECT_EQ(storedStep(), 3);
}

TEST_F(TutorialTest, TheArrowFollowsItsTargetAndBobsTowardIt) {
    manager().incrementTutorial(2);
    driver->step();
    GameObject* arrow = driver->find("Tutorial_2_ChooseLettersPointer");
    GameObject* letter = driver->find("Letter (8)");
    const Vector2 target = centre(letter);
    float nearest = 1e9f, farthest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        driver->step();
        const Vector3 p = arrow->position();
        EXPECT_NEAR(p.x, target.x, 0.5f);
        EXPECT_LT(p.y, target.y) << "below the letter, pointing up at it";
        nearest = std::min(nearest, target.y - p.y);
        farthest = std::max(farthest, target.y - p.y);
    }
    EXPECT_GT(farthest - nearest, 5.0f) << "the arrow moves";
    EXPECT_FLOAT_EQ(TutorialPointer::bobAt(0.0f, 12.0f, 0.9f), 0.0f);
    EXPECT_FLOAT_EQ(TutorialPointer::bobAt(0.45f, 12.0f, 0.9f), 12.0f);
    EXPECT_FLOAT_EQ(TutorialPointer::bobAt(1.0f, 12.0f, 0.0f), 0.0f);
}

TEST_F(TutorialTest, HowToPlayInTheMenuClosesTheMenuAndStartsTheTutorialAgain) {
    manager().incrementTutorial(7);
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step();
    ASSERT_TRUE(driver->tap("MenuHowToPlay"));
    driver->step();
    EXPECT_FALSE(driver->find("ContentMenu")->GetComponent<Canvas>()->enabled());
    EXPECT_EQ(shownPanel(), "Tutorial_1_OpenImage");
    EXPECT_EQ(storedStep(), 1);
    ASSERT_TRUE(driver->tap("Tile (23)")) << "the menu is gone and the tile under the arrow takes the tap";
    EXPECT_EQ(shownPanel(), "Tutorial_2_ChooseLetters");
}

class NewPlayerTutorialTest : public TutorialTest {
protected:
    NewPlayerTutorialTest() { answeredConsent = false; }
};

TEST_F(NewPlayerTutorialTest, PanelOneFollowsTheConsentDialogThenTheTilesLeadOn) {
    EXPECT_EQ(shownPanel(), "") << "the consent dialog comes first";
    ASSERT_TRUE(driver->tap("AcceptConsent"));
    driver->step();
    EXPECT_EQ(shownPanel(), "Tutorial_1_OpenImage");
    ASSERT_TRUE(driver->tap("Tile (12)"));
    EXPECT_EQ(shownPanel(), "Tutorial_2_ChooseLetters");
    ASSERT_TRUE(driver->tap("TutorialNext"));
    EXPECT_EQ(shownPanel(), "");
    // Later the reveals run out: panel 4.
    store().remainingReveals = 0;
    ASSERT_TRUE(driver->tap("Tile (13)"));
    driver->step();
    EXPECT_EQ(shownPanel(), "Tutorial_4_OutOfOpeners");
}

} // namespace

TEST_F(TutorialTest, ACardAboutTheLevelGoesWithTheLevelWhenItIsSolvedWithoutGotIt) {
    struct Case {
        int step;
        const char* panel;
    };
    for (const Case& c : {Case{2, "Tutorial_2_ChooseLetters"}, Case{4, "Tutorial_4_OutOfOpeners"}}) {
        SCOPED_TRACE(c.panel);
        manager().incrementTutorial(c.step);
        driver->step(2);
        ASSERT_EQ(shownPanel(), c.panel);
        tapLetters(answer());
        driver->step(60);
        EXPECT_EQ(shownPanel(), "") << "the card is done with the solve";
        ASSERT_TRUE(driver->tap("NextLevel"));
        driver->step(10);
        EXPECT_EQ(shownPanel(), "") << "and does not come up over the next level";
        EXPECT_EQ(store().tutorialGame, c.step + 1);
        EXPECT_EQ(storedStep(), c.step + 1);
    }
}
