// The demonstration scene: button tap (label, punch, burst, banner routine), drag and drop of
// tokens onto drop zones and back home, the grid of tokens and the aspect-kept picture.
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/demo/DemoComponents.h"
#include "platform/demo/DemoTarget.h"
#include "platform/demo/DemoToken.h"
#include "platform/demo/EngineDemo.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
#include "presentation/IncreaseMoneyScript.h"
#include "presentation/PresentationComponents.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace pw;
using namespace pw::testing;

namespace {

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerDemoComponents();
        registerPresentationComponents();  // the coin flight in the header, the status label that clears itself
        std::string error;
        ASSERT_TRUE(driver.loadScene("Demo", &error)) << error;
        driver.step();
        demo = driver.engine().FindObjectOfType<EngineDemo>();
        ASSERT_NE(demo, nullptr);
    }

    GameObject* get(const std::string& name) {
        GameObject* o = driver.find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    std::string label(const std::string& name) { return get(name)->GetComponent<Text>()->text; }
    Vector2 centre(const std::string& name) { return EventSystem::of(driver.engine()).screenCenter(*get(name)); }
    float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

    // Presses on an object, moves to a screen point in steps and releases there.
    void dragTo(const std::string& from, Vector2 to) {
        Vector2 start = centre(from);
        driver.press(start);
        driver.step();
        for (int i = 1; i <= 6; ++i) {
            driver.move(start + (to - start) * (static_cast<float>(i) / 6.0f));
            driver.step();
        }
        driver.release(to);
        driver.step();
    }

    TestDriver driver{std::string(PEEKWORD_SOURCE_DIR) + "/resources"};
    EngineDemo* demo = nullptr;
};

} // namespace

TEST_F(DemoSceneTest, TheGridPlacesSixEqualCellsInTwoRowsCentredInTheGrid) {
    GameObject* grid = get("Tokens");
    auto* layout = grid->GetComponent<GridLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(grid->childCount(), 6);
    Vector3 c[6];
    for (int i = 0; i < 6; ++i) {
        GameObject* slot = get("Slot " + std::to_string(i + 1));
        ASSERT_EQ(slot->parent(), grid);
        EXPECT_FLOAT_EQ(slot->width(), layout->cellSize.x);
        EXPECT_FLOAT_EQ(slot->height(), layout->cellSize.y);
        Vector3 w[4];
        slot->worldCorners(w);
        c[i] = grid->worldToLocal((w[0] + w[2]) * 0.5f);
    }
    float stepX = layout->cellSize.x + layout->spacing.x, stepY = layout->cellSize.y + layout->spacing.y;
    for (int i = 0; i < 6; ++i) {
        int row = i / 3, col = i % 3;
        EXPECT_NEAR(c[i].x - c[0].x, col * stepX, 0.01f) << "slot " << i + 1;
        EXPECT_NEAR(c[0].y - c[i].y, row * stepY, 0.01f) << "slot " << i + 1 << ": rows go downwards";
    }
    // Middle-centre alignment: the block of cells sits in the middle of the grid's rectangle.
    Vector3 gridCentre = grid->worldToLocal([&] { Vector3 w[4]; grid->worldCorners(w); return (w[0] + w[2]) * 0.5f; }());
    EXPECT_NEAR((c[0].x + c[2].x) * 0.5f, gridCentre.x, 0.01f);
    EXPECT_NEAR((c[0].y + c[3].y) * 0.5f, gridCentre.y, 0.01f);
    // Every token starts in the middle of its cell.
    for (int i = 1; i <= 6; ++i)
        EXPECT_LT(distance(centre("Token " + std::to_string(i)), centre("Slot " + std::to_string(i))), 0.01f);
}

TEST_F(DemoSceneTest, TheShowcasePictureKeepsItsAspectInsideAWideRectangle) {
    GameObject* showcase = get("Showcase");
    ASSERT_GT(showcase->width(), 2.0f * showcase->height()) << "the rectangle is wide";
    const DrawCommand* drawn = nullptr;
    for (auto& cmd : driver.render().lastFrame().commands)
        if (cmd.texture.find("22_UFO") != std::string::npos) drawn = &cmd;
    ASSERT_NE(drawn, nullptr) << "the picture is drawn";
    float w = distance(drawn->corners[0], drawn->corners[1]);
    float h = distance(drawn->corners[0], drawn->corners[3]);
    EXPECT_NEAR(w, h, 0.5f) << "a square picture is drawn square";
    EXPECT_LT(distance((drawn->corners[0] + drawn->corners[2]) * 0.5f,
                       Vector2{centre("Showcase").x, driver.engine().screenHeight() - centre("Showcase").y}),
              0.5f)
        << "and centred";
}

TEST_F(DemoSceneTest, TappingTheButtonCountsPunchesBurstsAndShowsTheBannerForAWhile) {
    GameObject* button = get("Tap Button");
    GameObject* banner = get("Well Done");
    auto* burst = get("Burst")->GetComponent<ParticleSystem>();
    auto* fade = banner->GetComponent<CanvasGroup>();
    EXPECT_EQ(label("Taps Label"), "Taps: 0");
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(burst->isAlive());

    ASSERT_TRUE(driver.tap("Tap Button"));
    EXPECT_EQ(label("Taps Label"), "Taps: 1");
    EXPECT_EQ(demo->taps(), 1);
    EXPECT_GT(burst->particleCount(), 0u);
    EXPECT_LT(distance(EventSystem::of(driver.engine()).screenCenter(*burst->gameObject()), centre("Tap Button")), 0.5f)
        << "the burst plays at the button";
    EXPECT_TRUE(banner->activeSelf());

    driver.step(4);
    EXPECT_GT(button->localScale().x, 1.01f) << "the punch grows the button";
    EXPECT_GT(fade->alpha, 0.0f);
    EXPECT_LT(fade->alpha, 1.0f) << "the banner fades in";

    driver.stepSeconds(0.5f);
    EXPECT_EQ(button->localScale(), Vector3::one()) << "the punch returns to rest";
    EXPECT_FALSE(Tween::IsTweening(button));
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);
    EXPECT_TRUE(banner->activeSelf()) << "held after the fade";

    driver.stepSeconds(0.5f);
    EXPECT_FALSE(burst->isAlive()) << "the burst has died out";
    EXPECT_TRUE(banner->activeSelf());

    driver.stepSeconds(1.0f);
    EXPECT_FALSE(banner->activeSelf()) << "gone after the hold and the fade out";
    EXPECT_FLOAT_EQ(fade->alpha, 0.0f);
    EXPECT_EQ(demo->runningRoutines(), 0u);

    ASSERT_TRUE(driver.tap("Tap Button"));
    EXPECT_EQ(label("Taps Label"), "Taps: 2");
}

TEST_F(DemoSceneTest, ABannerDestroyedWhileItFadesEndsItsRoutine) {
    for (float secondsIn : {0.1f, 0.6f, 1.4f}) {  // fading in, held, fading out
        SCOPED_TRACE(secondsIn);
        ASSERT_TRUE(driver.tap("Tap Button"));
        driver.stepSeconds(secondsIn);
        ASSERT_EQ(demo->runningRoutines(), 1u);
        driver.engine().Destroy(get("Well Done"));
        driver.stepSeconds(2.0f);
        EXPECT_EQ(demo->runningRoutines(), 0u) << "the routine ended without its banner";
        // A new scene for the next round: the banner is back.
        std::string error;
        ASSERT_TRUE(driver.loadScene("Demo", &error)) << error;
        driver.step();
        demo = driver.engine().FindObjectOfType<EngineDemo>();
        ASSERT_NE(demo, nullptr);
    }
}

TEST_F(DemoSceneTest, ATappedBannerStartsOverInsteadOfRunningTwice) {
    ASSERT_TRUE(driver.tap("Tap Button"));
    driver.stepSeconds(1.0f);
    ASSERT_TRUE(driver.tap("Tap Button"));
    EXPECT_EQ(demo->runningRoutines(), 1u);
    driver.stepSeconds(1.0f);
    EXPECT_TRUE(get("Well Done")->activeSelf()) << "the second tap's banner is still up";
    driver.stepSeconds(1.0f);
    EXPECT_FALSE(get("Well Done")->activeSelf());
}

TEST_F(DemoSceneTest, ATokenDroppedOnATargetLandsThereAndGlidesToItsCentre) {
    GameObject* token = get("Token 2");
    GameObject* target = get("Target A");
    auto* zone = target->GetComponent<DemoTarget>();
    Vector2 drop = centre("Target A") + Vector2{45, 25};

    // While dragged, the token is lifted to the top of the canvas and follows the pointer.
    Vector2 start = centre("Token 2");
    driver.press(start);
    driver.step();
    driver.move(start + Vector2{30, -40});
    driver.step();
    EXPECT_TRUE(token->GetComponent<DemoToken>()->dragging());
    EXPECT_EQ(token->parent(), get("Canvas"));
    EXPECT_LT(distance(centre("Token 2"), start + Vector2{30, -40}), 0.5f);
    const auto& commands = driver.render().lastFrame().commands;
    ASSERT_FALSE(commands.empty());
    EXPECT_NE(commands.back().texture.find("15_AIRPLANE"), std::string::npos) << "the dragged token is drawn last";
    driver.move(drop);
    driver.step();
    driver.release(drop);
    driver.step();

    EXPECT_EQ(zone->drops(), 1);
    EXPECT_EQ(zone->lastToken(), token);
    EXPECT_EQ(demo->drops(), 1);
    EXPECT_EQ(label("Status Label"), "Token 2 landed on Target A");
    EXPECT_TRUE(token->GetComponent<DemoToken>()->landed());
    EXPECT_EQ(token->parent(), get("Canvas")) << "on top while it glides";
    EXPECT_GT(distance(centre("Token 2"), centre("Target A")), 20.0f) << "let go off the centre";
    driver.stepSeconds(0.5f);
    EXPECT_LT(distance(centre("Token 2"), centre("Target A")), 0.5f) << "the move ends on the target";
    EXPECT_EQ(token->parent(), target) << "and the token belongs to the target there";
    EXPECT_TRUE(EventSystem::of(driver.engine()).isHitTestable(*token)) << "the token takes hits again";
    EXPECT_EQ(get("Target B")->GetComponent<DemoTarget>()->drops(), 0);
    EXPECT_EQ(label("Status Label"), "Token 2 landed on Target A") << "still shown";
    driver.stepSeconds(3.0f);
    EXPECT_EQ(label("Status Label"), "") << "cleared when its animation has ended";

    // Dragged off the target onto nothing, it goes back to its own cell.
    dragTo("Token 2", centre("Hint"));
    driver.stepSeconds(0.5f);
    EXPECT_EQ(token->parent(), get("Slot 2"));
    EXPECT_LT(distance(centre("Token 2"), centre("Slot 2")), 0.5f);
    EXPECT_EQ(zone->drops(), 1);
}

TEST_F(DemoSceneTest, ATokenLetGoAnywhereButATargetReturnsHome) {
    struct Case {
        const char* where;
        std::string onto;  // object whose centre the token is let go on
    };
    for (const Case& c : {Case{"empty background", "Hint"}, Case{"another token", "Token 1"},
                          Case{"the button", "Tap Button"}, Case{"the banner's place", "Showcase"}}) {
        SCOPED_TRACE(c.where);
        GameObject* token = get("Token 5");
        Vector2 home = centre("Slot 5");
        dragTo("Token 5", centre(c.onto));
        EXPECT_FALSE(token->GetComponent<DemoToken>()->landed());
        EXPECT_GT(distance(centre("Token 5"), home), 20.0f) << "still where it was let go";
        const auto& commands = driver.render().lastFrame().commands;
        ASSERT_FALSE(commands.empty());
        EXPECT_NE(commands.back().texture.find("19_SAILINGBOAT"), std::string::npos) << "drawn on top on its way home";
        driver.stepSeconds(0.5f);
        EXPECT_LT(distance(centre("Token 5"), home), 0.5f) << "glided home";
        EXPECT_EQ(token->parent(), get("Slot 5")) << "back in its cell";
        EXPECT_EQ(demo->drops(), 0);
        EXPECT_EQ(demo->taps(), 0) << "a drag ending on the button is no tap";
        EXPECT_EQ(label("Status Label"), "No picture in a box yet");
    }
}

TEST_F(DemoSceneTest, ADropWithoutATokenChangesNothing) {
    demo->onDropped(get("Target A"));
    demo->onDropped(nullptr);
    EXPECT_EQ(demo->drops(), 0);
    EXPECT_EQ(label("Status Label"), "No picture in a box yet");
    EXPECT_TRUE(driver.log().contains("a drop arrived without a token"));
}

TEST_F(DemoSceneTest, ATokenWhoseCellIsGoneStaysWhereItIsLetGo) {
    dragTo("Token 6", centre("Target B"));
    driver.stepSeconds(0.5f);
    ASSERT_EQ(get("Token 6")->parent(), get("Target B"));
    driver.engine().Destroy(get("Slot 6"));
    driver.step();
    ASSERT_EQ(driver.find("Slot 6"), nullptr);
    Vector2 spot = centre("Hint");
    dragTo("Token 6", spot);
    driver.stepSeconds(0.5f);
    EXPECT_EQ(get("Token 6")->parent(), get("Canvas"));
    EXPECT_LT(distance(centre("Token 6"), spot), 0.5f);
}

TEST_F(DemoSceneTest, TheCoinsButtonFliesFiveCoinsToTheMoneyWhichRisesByTenPerCoin) {
    EXPECT_EQ(label("Money"), "120,00$");
    ASSERT_TRUE(driver.tap("Pay Button"));
    EXPECT_NE(get("Pay Button")->findChild("Coin Burst"), nullptr) << "a burst at the button";
    EXPECT_NE(get("Pay Button")->findChild("Flying Coin"), nullptr) << "the first coin is on its way";
    driver.stepSeconds(0.3f);
    EXPECT_EQ(label("Money"), "120,00$") << "each coin counts half a second after it leaves";
    driver.stepSeconds(1.5f);
    EXPECT_EQ(label("Money"), "170,00$");
    EXPECT_FLOAT_EQ(get("Money")->GetComponent<IncreaseMoneyScript>()->initialQuantity, 170.0f);
}
