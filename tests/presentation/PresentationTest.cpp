// The small presentation pieces: the level-picture menu and its scene, the camera turn, the screen
// mode, the label that clears when its animation ends, and the input test body.
#include "platform/anim/Animator.h"
#include "platform/core/Camera.h"
#include "platform/core/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/MainMenu.h"
#include "presentation/OnFinished.h"
#include "presentation/PlayerControl.h"
#include "presentation/setCamera.h"
#include "support/GameScreenTestSupport.h"

#include <cmath>

using namespace pw;
using namespace pw::test;

namespace {

class PresentationTest : public GameScreenTest {
protected:
    void openLevelPictures() {
        manager().LoadScene("LevelPictures");
        driver->step(2);
        ASSERT_EQ(engine().sceneName(), "LevelPictures");
    }
    std::vector<GameObject*> tiles() {
        std::vector<GameObject*> out;
        for (auto& c : driver->find("LevelButtonContainer")->children()) out.push_back(c.get());
        return out;
    }
};

TEST_F(PresentationTest, TheLevelPictureMenuShowsOnlyInEditorMode) {
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step();
    GameObject* entry = driver->find("MenuLevelPictures");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->activeSelf()) << "not for players";
    const float playerHeight = driver->find("MenuPanel")->sizeDelta.y;
    engine().setScreenSize(960, 540);
    driver->step();
    const float playerWideHeight = driver->find("MenuPanel")->sizeDelta.y;
    engine().setScreenSize(540, 960);
    driver->step();

    Device::setEditor(true);
    start();
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step();
    EXPECT_TRUE(driver->find("MenuLevelPictures")->activeInHierarchy());
    EXPECT_GT(driver->find("MenuPanel")->sizeDelta.y, playerHeight) << "the panel makes room for the entry";
    const float editorHeight = driver->find("MenuPanel")->sizeDelta.y;
    engine().setScreenSize(960, 540);
    driver->step();
    EXPECT_GT(driver->find("MenuPanel")->sizeDelta.y, playerWideHeight) << "on a wide screen too";
    engine().setScreenSize(540, 960);
    driver->step();
    EXPECT_EQ(driver->find("MenuPanel")->sizeDelta.y, editorHeight) << "and back";
    ASSERT_TRUE(driver->tap("MenuLevelPictures"));
    driver->step();
    EXPECT_EQ(engine().sceneName(), "LevelPictures");
}

TEST_F(PresentationTest, OneTilePerPictureOfTheCategoryAndATileAsksForAMissingScene) {
    auto pictures = engine().assets().loadAllSprites("Levels/" + store().currentCategoryPath);
    ASSERT_FALSE(pictures.empty());
    openLevelPictures();
    auto made = tiles();
    ASSERT_EQ(made.size(), pictures.size());
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->GetComponent<Image>()->sprite, pictures[i]) << "in the loader's order";
    EXPECT_NE(made[0]->position(), made[1]->position()) << "the container lays the tiles out";

    // Clicking a tile asks for the scene named exactly like the picture, which the game does not have.
    const std::string name = pictures[0]->name;
    ASSERT_TRUE(driver->tap(made[0]->name()));
    driver->step();
    EXPECT_TRUE(logged("scene \"" + name + "\" could not be loaded: scene \"" + name + "\" does not exist"));
    EXPECT_EQ(engine().sceneName(), "LevelPictures") << "the current scene stays";
    EXPECT_EQ(tiles().size(), pictures.size());
    driver->step(3);

    ASSERT_TRUE(driver->tap("LevelPicturesBack"));
    driver->step(2);
    EXPECT_EQ(engine().sceneName(), "Game");
}

TEST_F(PresentationTest, ACategoryWithoutPicturesGivesNoTilesAndResetStartsTheProgressAfresh) {
    openLevelPictures();
    auto* menu = engine().FindObjectOfType<MainMenu>();
    GameGlobalManger* state = GameGlobalManger::Instance();
    for (auto* t : tiles()) engine().Destroy(t);
    driver->step();
    state->currentCategoryPath = "0_empty";
    menu->SetLevelTiles();
    EXPECT_TRUE(tiles().empty());

    state->currentLevelIdx = 7;
    state->currency = 3;
    state->Save();
    ASSERT_TRUE(driver->tap("LevelPicturesReset"));
    EXPECT_EQ(state->currentLevelIdx, 0);
    EXPECT_EQ(prefs->GetInt("currency"), 100);
    EXPECT_EQ(prefs->GetInt("EnglishcurrentLevelIdx"), 0);
}

TEST_F(PresentationTest, TheCameraTurnsTowardTheChosenOrientationEverMoreSlowly) {
    openLevelPictures();
    auto* menu = engine().FindObjectOfType<MainMenu>();
    ASSERT_NE(menu->cameraTransform, nullptr);
    EXPECT_EQ(menu->cameraTransform, Camera::main()->gameObject());
    GameObject* target = engine().createObject("SettingsView");
    target->setRotation(Quaternion::Euler(0, 90, 0));
    auto angle = [&] { return 2.0f * std::acos(std::min(1.0f, std::fabs(menu->cameraTransform->rotation().w))) * 57.29578f; };
    driver->step();
    EXPECT_NEAR(angle(), 0.0f, 1e-3f) << "nothing to turn toward yet";
    menu->LookAtMenu(target);
    driver->step();
    EXPECT_NEAR(angle(), 90.0f * (3.5f / 60.0f), 0.05f) << "about 5.8 % of the turn in a frame at 60 per second";
    const float first = angle();
    driver->step();
    EXPECT_LT(angle() - first, first) << "the second step is smaller";
    driver->stepSeconds(4.0f);
    EXPECT_NEAR(angle(), 90.0f, 0.1f);
}

TEST_F(PresentationTest, TheScreenModeAsksForFullScreenAtTheCurrentSize) {
    engine().setScreenSize(600, 1000);
    engine().createObject("ScreenMode")->AddComponent<setCamera>();
    EXPECT_FALSE(driver->system().requestedFullScreen);
    driver->step();
    EXPECT_TRUE(driver->system().requestedFullScreen);
    EXPECT_EQ(driver->system().requestedWidth, 600);
    EXPECT_EQ(driver->system().requestedHeight, 1000);
}

TEST_F(PresentationTest, ALabelClearsWhenItsAnimationStateIsLeft) {
    GameObject* label = engine().createObject("Banner", driver->find("Canvas"));
    auto* text = label->AddComponent<Text>();
    auto* anim = label->AddComponent<Animator>();
    std::string err;
    for (const char* clip : {"Show", "Leave"})
        ASSERT_TRUE(AnimationClip::fromJson(nlohmann::json::parse(R"({"scale": [[0, [1, 1, 1]], [0.2, [0, 0, 1]]]})"),
                                            anim->clips[clip], &err)) << err;
    label->AddComponent<OnFinished>()->state = "Leave";
    driver->step();
    text->text = "Well done!";
    anim->SetTrigger("Show");
    driver->stepSeconds(0.5f);
    EXPECT_EQ(text->text, "Well done!") << "another state ending leaves the label alone";
    anim->SetTrigger("Leave");
    driver->step();
    EXPECT_EQ(text->text, "Well done!") << "still playing";
    driver->stepSeconds(0.5f);
    EXPECT_EQ(text->text, "");
}

TEST_F(PresentationTest, TheInputTestBodyMovesRightAndIsThrownUpAtEachPress) {
    GameObject* body = engine().createObject("Player");
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->gravityScale = 1.0f;
    rb->velocity = {-8.0f, 0.0f};
    auto* control = body->AddComponent<PlayerControl>();
    driver->step();
    EXPECT_EQ(control->rb, rb);
    driver->step(10);
    EXPECT_FLOAT_EQ(rb->velocity.x, 3.0f);
    EXPECT_LT(rb->velocity.y, 0.0f) << "falling between presses";
    driver->press({10, 10});
    driver->step();
    EXPECT_GT(rb->velocity.y, 4.5f) << "thrown up in the frame of the press (gravity has had one frame)";
    driver->step();
    EXPECT_LT(rb->velocity.y, 5.0f) << "a held button throws only once";
    driver->release({10, 10});
    driver->step();
    EXPECT_FLOAT_EQ(rb->velocity.x, 3.0f);
}

} // namespace
