// The start scene hands over to the game scene in the first frame in which the strings are ready.
#include "app/GameComponents.h"
#include "presentation/StartupManager.h"
#include "support/StateTestSupport.h"

using namespace pw;
using namespace pw::test;

TEST_F(StateTest, StartSceneWaitsFrameByFrameForTheStringsThenLoadsTheGame) {
    registerGameComponents();
    LocalizationManager* strings = startLocalization();
    ASSERT_TRUE(strings->isReady) << "the store loads its strings when it is created";
    strings->isReady = false;  // as if the strings were still on their way
    engine().createObject("StartupManager")->AddComponent<StartupManager>();
    driver->step(2);
    EXPECT_FALSE(engine().sceneLoadPending());
    EXPECT_NE(engine().sceneName(), "Game");
    strings->isReady = true;
    driver->step();  // the third frame: the check sees it and the scene changes at its end
    EXPECT_EQ(engine().sceneName(), "Game");
    EXPECT_EQ(LocalizationManager::instance(), strings) << "the localization store survives the change";
    EXPECT_NE(GameGlobalManger::Instance(), nullptr);
}
