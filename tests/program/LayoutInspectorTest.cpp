// The layout check's rules on small screens built for them: each fault it must see, and a screen
// that keeps every rule.
#include "app/LayoutInspector.h"
#include "platform/backend/null/TestDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace pw;

namespace {

class LayoutInspectorTest : public ::testing::Test {
public:
    LayoutInspectorTest() { fresh(); }
    // An empty screen (the last one goes at the end of the next frame).
    void fresh() {
        if (canvas) {
            driver.engine().Destroy(canvas);
            driver.step();
        }
        canvas = driver.engine().createObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Centre (layout units from the screen's centre, y up) and size.
    GameObject* place(const std::string& name, Vector2 at, Vector2 size) {
        GameObject* o = driver.engine().createObject(name, canvas);
        o->anchoredPosition = at;
        o->sizeDelta = size;
        return o;
    }
    GameObject* button(const std::string& name, Vector2 at, Vector2 size) {
        GameObject* o = place(name, at, size);
        o->AddComponent<Image>();
        o->AddComponent<Button>()->onClick.AddListener([] {});
        return o;
    }
    GameObject* label(const std::string& name, const std::string& text, Vector2 at, Vector2 size, float font = 20) {
        GameObject* o = place(name, at, size);
        auto* t = o->AddComponent<Text>();
        t->text = text;
        t->fontSize = font;
        t->color = Color::black();
        return o;
    }
    std::vector<LayoutFault> faults() {
        UiRenderer::layout(driver.engine());
        return LayoutInspector(driver.engine(), driver.render()).inspect("test");
    }
    // The rules broken, by object.
    std::vector<std::string> broken() {
        std::vector<std::string> out;
        for (const LayoutFault& f : faults()) out.push_back(f.object + ": " + f.rule);
        return out;
    }

    // 435 x 870 pixels: one pixel a layout unit.
    TestDriver driver{"none", 435, 870};
    GameObject* canvas = nullptr;
};

TEST_F(LayoutInspectorTest, AScreenThatKeepsEveryRuleHasNoFault) {
    button("Wide", {0, 0}, {200, 60});
    label("Title", "Hello", {0, 200}, {300, 40});
    label("Under", "World", {0, 150}, {300, 40});
    EXPECT_TRUE(broken().empty()) << ::testing::PrintToString(broken());
}

TEST_F(LayoutInspectorTest, EachBrokenRuleIsReportedForItsObject) {
    struct Case {
        const char* what;
        std::function<void(LayoutInspectorTest&)> build;
        std::string fault;
    };
    const Case cases[] = {
        {"a line wider than its box", [](LayoutInspectorTest& t) { t.label("Long", "A sentence too long for it", {0, 0}, {80, 40}); },
         "Long: text outside its box"},
        {"lines taller than their box",
         [](LayoutInspectorTest& t) { t.label("Tall", "One two three four five six seven", {0, 0}, {100, 30}); },
         "Tall: text outside its box"},
        {"a text past the edge", [](LayoutInspectorTest& t) { t.label("Edge", "Edge", {200, 0}, {60, 40}); },
         "Edge: text cut by the screen's edge"},
        {"two texts on each other",
         [](LayoutInspectorTest& t) {
             t.label("First", "First", {0, 0}, {200, 40});
             t.label("Second", "Second", {10, 5}, {200, 40});
         },
         "Second: text over another text"},
        {"a button past the edge", [](LayoutInspectorTest& t) { t.button("Cut", {200, 100}, {80, 80}); },
         "Cut: control cut by the screen's edge"},
        {"a button smaller than a finger", [](LayoutInspectorTest& t) { t.button("Small", {0, -100}, {120, 30}); },
         "Small: control too small for a finger"},
    };
    for (const Case& c : cases) {
        fresh();
        c.build(*this);
        const std::vector<std::string> got = broken();
        EXPECT_NE(std::find(got.begin(), got.end(), c.fault), got.end()) << c.what << ": " << ::testing::PrintToString(got);
    }
}

TEST_F(LayoutInspectorTest, APanelDrawnOverATextHidesItAndAFingerIsMeasuredInCssPixels) {
    label("Under", "Hidden", {0, 0}, {200, 40});
    GameObject* cover = place("Cover", {0, 0}, {300, 100});
    cover->AddComponent<Image>()->color = Color::white();
    label("Over", "Shown", {0, 0}, {200, 40});
    button("Finger", {0, -200}, {60, 60});
    EXPECT_TRUE(broken().empty()) << ::testing::PrintToString(broken());
    // The same 60 pixels on a screen of two pixels per CSS pixel are 30 CSS pixels.
    driver.engine().setPixelRatio(2.0f);
    const std::vector<std::string> got = broken();
    EXPECT_NE(std::find(got.begin(), got.end(), "Finger: control too small for a finger"), got.end());
}

TEST_F(LayoutInspectorTest, TheUnsafeAreaIsNoPlaceForControlsOrTexts) {
    button("Notch", {0, 400}, {100, 60});
    label("Home", "Home bar", {0, -420}, {200, 24});
    EXPECT_TRUE(broken().empty()) << ::testing::PrintToString(broken());
    driver.engine().setSafeArea({0, 47, 0, 34});
    const std::vector<std::string> got = broken();
    EXPECT_NE(std::find(got.begin(), got.end(), "Notch: control in the screen's unsafe area"), got.end())
        << ::testing::PrintToString(got);
    EXPECT_NE(std::find(got.begin(), got.end(), "Home: text in the screen's unsafe area"), got.end());
}

} // namespace
