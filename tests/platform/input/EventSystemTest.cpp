// Pointer routing: clicks, drags and drops, and what takes no hits.
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace pw;
using namespace pw::testing;
using nlohmann::json;

namespace {

// A 540 x 960 screen; the canvas is 870 units high. Two panels side by side, a slot on the right.
const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Back", "stretch": true, "components": [{"type": "Image"}]},
    {"name": "Left", "pos": [-120, 0], "size": [200, 200], "components": [{"type": "Image"}, {"type": "Recorder"}]},
    {"name": "Slot", "pos": [120, 0], "size": [200, 200], "components": [{"type": "Image"}, {"type": "Recorder"}]},
    {"name": "Overlay", "components": [{"type": "Canvas", "sortingOrder": 5, "overrideSorting": true}], "stretch": true,
     "children": [{"name": "Cover", "pos": [-120, 0], "size": [200, 200], "components": [{"type": "Image"}, {"type": "Recorder"}]}]}
]}]})";

// Notes the pointer coming and going, as the answer slots' drop zones listen for it.
class Hover : public ComponentOf<Hover>, public IPointerEnterHandler, public IPointerExitHandler {
public:
    static constexpr const char* kTypeName = "Hover";
    void OnPointerEnter(PointerEventData&) override { Recorder::journal().push_back(gameObject()->name() + ".Enter"); }
    void OnPointerExit(PointerEventData&) override { Recorder::journal().push_back(gameObject()->name() + ".Exit"); }
};

// "Held" lies inside "Row", which takes no events itself; "Other" is beside them.
const char* kHeldScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Row", "pos": [-120, 0], "size": [200, 200], "children": [
        {"name": "Held", "stretch": true, "components": [{"type": "Image"}, {"type": "Recorder"}]}]},
    {"name": "Other", "pos": [120, 0], "size": [200, 200], "components": [{"type": "Image"}, {"type": "Recorder"}]}
]}]})";

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::registerType();
        Recorder::journal().clear();
        ASSERT_EQ(loadJsonScene(driver.engine(), json::parse(kScene)), "");
        driver.step();
        Recorder::journal().clear();
    }
    Vector2 center(const char* name) { return EventSystem::of(driver.engine()).screenCenter(*driver.find(name)); }
    std::vector<std::string>& journal() { return Recorder::journal(); }
    TestDriver driver{"none"};
};

} // namespace

TEST_F(EventSystemTest, TopMostLayerTakesTheHitUntilItsCanvasIsDisabled) {
    EXPECT_EQ(EventSystem::of(driver.engine()).raycast(center("Left")), driver.find("Cover"));
    driver.find("Overlay")->GetComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(EventSystem::of(driver.engine()).raycast(center("Left")), driver.find("Left"));
    driver.find("Overlay")->GetComponent<Canvas>()->setEnabled(true);
    driver.find("Overlay")->SetActive(false);
    EXPECT_EQ(EventSystem::of(driver.engine()).raycast(center("Left")), driver.find("Left"));
}

TEST_F(EventSystemTest, ACanvasGroupThatStopsBlockingLetsHitsThrough) {
    auto* group = driver.find("Overlay")->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::of(driver.engine()).raycast(center("Left")), driver.find("Left"));
    EXPECT_FALSE(EventSystem::of(driver.engine()).isHitTestable(*driver.find("Cover")));
    EXPECT_TRUE(EventSystem::of(driver.engine()).isHitTestable(*driver.find("Left")));
}

TEST_F(EventSystemTest, PressAndReleaseOnTheSameObjectIsAClick) {
    driver.find("Overlay")->SetActive(false);
    driver.press(center("Left"));
    driver.release(center("Left"));
    driver.step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Left.Down", "Left.Up", "Left.Click"}));
}

TEST_F(EventSystemTest, SmallMovesStayClicksAndLongDragsDropBeforeTheDragEnds) {
    driver.find("Overlay")->SetActive(false);
    Vector2 a = center("Left");
    driver.press(a);
    driver.move(a + Vector2{2, 0});  // under the drag threshold
    driver.release(a + Vector2{2, 0});
    driver.step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Left.Down", "Left.Up", "Left.Click"}));
    journal().clear();

    // The dragged object stops taking hits so that the slot under the pointer gets the drop.
    driver.press(a);
    driver.step();
    driver.move(a + Vector2{20, 0});
    driver.step();
    driver.find("Left")->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    driver.move(center("Slot"));
    driver.release(center("Slot"));
    driver.step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Left.Down", "Left.BeginDrag", "Left.Drag", "Left.Drag", "Left.Up",
                                                   "Slot.Drop", "Left.EndDrag"}));
}

TEST_F(EventSystemTest, ReleaseOverTheDraggedObjectStillReportsTheClickBeforeTheDragEnds) {
    driver.find("Overlay")->SetActive(false);
    Vector2 a = center("Left");
    driver.press(a);
    driver.move(a + Vector2{40, 0});
    driver.release(a + Vector2{40, 0});
    driver.step();
    // Left is itself a drop target here, so it hears of the drop too, still before the drag's end.
    EXPECT_EQ(journal(), (std::vector<std::string>{"Left.Down", "Left.BeginDrag", "Left.Drag", "Left.Up", "Left.Click",
                                                   "Left.Drop", "Left.EndDrag"}));
}

TEST_F(EventSystemTest, InactiveObjectsAndDisabledComponentsGetNothing) {
    driver.find("Overlay")->SetActive(false);
    driver.find("Left")->GetComponent<Recorder>()->setEnabled(false);
    driver.press(center("Left"));
    driver.release(center("Left"));
    driver.find("Slot")->SetActive(false);
    driver.press(center("Slot"));
    driver.release(center("Slot"));
    driver.step();
    EXPECT_TRUE(journal().empty());
}

TEST_F(EventSystemTest, KeysReachRegisteredHandlersUntilRemoved) {
    std::vector<std::string> keys;
    int token = EventSystem::of(driver.engine()).addKeyHandler([&](const KeyEvent& k) { keys.push_back(k.key); });
    driver.key("A", U'A');
    driver.key("Backspace");
    EventSystem::of(driver.engine()).removeKeyHandler(token);
    driver.key("B", U'B');
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "Backspace"}));
}

TEST_F(EventSystemTest, AnObjectScaledToNothingTakesNoHits) {
    driver.find("Overlay")->SetActive(false);
    driver.find("Slot")->setLocalScale({0, 0, 0});
    EXPECT_EQ(EventSystem::of(driver.engine()).raycast(center("Left")), driver.find("Left"));
    EXPECT_NE(EventSystem::of(driver.engine()).raycast(center("Slot")), driver.find("Slot"));
    driver.find("Left")->setLocalRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(EventSystem::of(driver.engine()).raycast(center("Left")), driver.find("Left")) << "rotated objects still hit";
}

TEST(EventSystemFreedObjects, AnObjectFreedWhileThePointerHoverPressOrDragHoldsItIsForgotten) {
    struct Case {
        const char* what;
        bool hoverHandler;          // "Held" hears the pointer come and go
        const char* destroyed;      // "Held" itself, or its parent
        std::function<void(TestDriver&, Vector2)> hold;
        std::vector<std::string> held;  // the journal once the pointer holds "Held"
    };
    const Case cases[] = {
        {"hovered", true, "Held", [](TestDriver& d, Vector2 at) { d.move(at); }, {"Held.Enter"}},
        {"hovered, its parent destroyed", true, "Row", [](TestDriver& d, Vector2 at) { d.move(at); }, {"Held.Enter"}},
        {"pressed", false, "Held", [](TestDriver& d, Vector2 at) { d.press(at); }, {"Held.Down"}},
        {"dragged", false, "Held",
         [](TestDriver& d, Vector2 at) {
             d.press(at);
             d.step();
             d.move(at + Vector2{20, 0});
         },
         {"Held.Down", "Held.BeginDrag", "Held.Drag"}},
        {"pressed and hovered, its parent destroyed", true, "Row", [](TestDriver& d, Vector2 at) { d.press(at); },
         {"Held.Enter", "Held.Down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder::registerType();
        Recorder::journal().clear();
        TestDriver driver{"none"};
        ASSERT_EQ(loadJsonScene(driver.engine(), json::parse(kHeldScene)), "");
        driver.find("Other")->AddComponent<Hover>();
        if (c.hoverHandler) driver.find("Held")->AddComponent<Hover>();
        driver.step();
        EventSystem& events = EventSystem::of(driver.engine());
        const Vector2 held = events.screenCenter(*driver.find("Held"));
        const Vector2 other = events.screenCenter(*driver.find("Other"));
        Recorder::journal().clear();
        c.hold(driver, held);
        driver.step();
        EXPECT_EQ(Recorder::journal(), c.held);

        // Gone at the end of this frame; the pointer then moves on, lets go and taps the other one.
        driver.engine().Destroy(driver.find(c.destroyed));
        driver.step();
        ASSERT_EQ(driver.find("Held"), nullptr);
        Recorder::journal().clear();
        driver.move(other);
        driver.step();
        driver.release(other);
        driver.step();
        driver.press(other);
        driver.release(other);
        driver.step();
        EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"Other.Enter", "Other.Down", "Other.Up", "Other.Click"}));
    }
}
