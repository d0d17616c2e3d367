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
        // Dark blue: its edge stands out from the light page.
        o->AddComponent<Image>()->color = Color::from255(29, 95, 140);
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
        {"a text under 12 CSS px", [](LayoutInspectorTest& t) { t.label("Tiny", "Tiny", {0, 0}, {200, 40}, 11); },
         "Tiny: text too small to read"},
        {"a grey text on the light page",
         [](LayoutInspectorTest& t) {
             t.label("Faint", "Faint", {0, 0}, {200, 40})->GetComponent<Text>()->color = Color::from255(150, 150, 150);
         },
         "Faint: text contrast too low"},
        {"a large text below 3:1",
         [](LayoutInspectorTest& t) {
             t.label("Pale", "Pale", {0, 0}, {300, 60}, 30)->GetComponent<Text>()->color = Color::from255(190, 190, 190);
         },
         "Pale: text contrast too low"},
        {"a white text on a pale button",
         [](LayoutInspectorTest& t) {
             GameObject* b = t.button("Pale", {0, 0}, {200, 60});
             b->GetComponent<Image>()->color = Color::from255(120, 200, 240);
             GameObject* l = t.label("PaleTitle", "Go", {0, 0}, {180, 40});
             l->SetParent(b, false);
             l->GetComponent<Text>()->color = Color::white();
         },
         "Pale/PaleTitle: text contrast too low"},
        {"a white button on the light page",
         [](LayoutInspectorTest& t) { t.button("Ghost", {0, 0}, {200, 60})->GetComponent<Image>()->color = Color::white(); },
         "Ghost: control's edge too faint"},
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

TEST_F(LayoutInspectorTest, LargeTextNeedsLessContrastAndAButtonOutOfUseIsNotHeldToIt) {
    // 3.5:1 on the page: enough from 18 CSS px up, too little under it.
    const Color grey = Color::from255(120, 128, 136);
    label("Large", "Large", {0, 200}, {300, 60}, 30)->GetComponent<Text>()->color = grey;
    GameObject* off = button("Off", {0, 0}, {200, 60});
    off->GetComponent<Image>()->color = Color::white();
    off->GetComponent<Button>()->interactable = false;
    EXPECT_TRUE(broken().empty()) << ::testing::PrintToString(broken());
    label("Small", "Small", {0, -200}, {300, 40}, 16)->GetComponent<Text>()->color = grey;
    const std::vector<std::string> got = broken();
    EXPECT_NE(std::find(got.begin(), got.end(), "Small: text contrast too low"), got.end()) << ::testing::PrintToString(got);
}

TEST_F(LayoutInspectorTest, ContrastIsTheRatioOfRelativeLuminances) {
    struct Case {
        uint32_t a, b;
        float ratio;
    };
    const Case cases[] = {{0xFFFFFF, 0x000000, 21.0f}, {0xFFFFFF, 0xFFFFFF, 1.0f}, {0x767676, 0xFFFFFF, 4.54f},
                          {0xFFFFFF, 0x3BB273, 2.69f}, {0x23425A, 0xEAF4FB, 9.42f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(LayoutInspector::contrast(c.a, c.b), c.ratio, 0.01f) << std::hex << c.a << " on " << c.b;
        EXPECT_NEAR(LayoutInspector::contrast(c.b, c.a), c.ratio, 0.01f);
    }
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
