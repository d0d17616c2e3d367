// Fitting the screens to the screen they are on: the design units and a finger's width for a
// screen, overlays on the safe area, the wide places, and texts that wrap and shrink to their box.
#include "platform/backend/null/TestDriver.h"
#include "platform/core/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "presentation/OverlayFit.h"
#include "presentation/ScreenShape.h"
#include "presentation/WideRect.h"

#include <gtest/gtest.h>

using namespace pw;

namespace {

TEST(ScreenShapeTest, ControlsOf60DesignUnitsAreAFingerWideOnEveryScreen) {
    struct Case {
        int width, height;
        float ratio;
        float scale;   // design units per layout unit of the root canvas
        bool wide;
    };
    const Case cases[] = {
        {390, 844, 1, 1, false},         // a finger is 45 layout units: 60 are more
        {360, 640, 1, 1, false},         // 59.8: just
        {1080, 2340, 2.75f, 1, false},   // 393 x 851 CSS pixels
        {844, 390, 1, 1.6359f, true},    // 98 layout units a finger: the screens are drawn larger
        {1024, 768, 1, 1, true},
        {390, 844, 3, 2.2678f, false},   // 130 x 281 CSS pixels: everything drawn larger
    };
    for (const Case& c : cases) {
        ScreenShape s{c.width, c.height, c.ratio, {}};
        EXPECT_NEAR(s.scale(), c.scale, 1e-3) << c.width << "x" << c.height << "@" << c.ratio;
        EXPECT_EQ(s.wide(), c.wide);
        EXPECT_LE(s.designFinger(), ScreenShape::kTouch + 1e-3f) << "60 design units are a finger wide";
        const float touchCss = ScreenShape::kTouch * s.pixelsPerDesignUnit() / c.ratio;
        EXPECT_GE(touchCss, ScreenShape::kFingerCss - 0.01f);
        EXPECT_NEAR(s.designSize().y * s.pixelsPerDesignUnit(), static_cast<float>(c.height), 1e-2);
    }
    const ScreenShape notch{390, 844, 2, {0, 94, 0, 68}};
    EXPECT_NEAR(notch.designSafe().top, 94 / notch.pixelsPerDesignUnit(), 1e-4);
    EXPECT_FALSE(notch == (ScreenShape{390, 844, 2, {}})) << "a new safe area is a new screen shape";
}

class OverlayFitTest : public ::testing::Test {
protected:
    OverlayFitTest() {
        root = driver.engine().createObject("Canvas");
        root->AddComponent<Canvas>();
        board = driver.engine().createObject("Board", root);
        overlay = driver.engine().createObject("Overlay", board);
        fit = overlay->AddComponent<OverlayFit>();
        dim = driver.engine().createObject("Dim", overlay);
        fit->cover = {dim};
        belowHeader = driver.engine().createObject("BelowHeader", overlay);
        fit->coverBelowHeader = {belowHeader};
    }
    Rect onScreen(GameObject* o) {
        Vector3 c[4];
        o->worldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    TestDriver driver{"none", 844, 390};
    GameObject *root, *board, *overlay, *dim, *belowHeader;
    OverlayFit* fit;
};

TEST_F(OverlayFitTest, TheOverlayTakesTheSafeAreaInDesignUnitsWhateverItsParentsScale) {
    driver.engine().setSafeArea({47, 0, 47, 21});
    const ScreenShape shape = ScreenShape::of(driver.engine());
    for (float boardScale : {1.0f, shape.scale()}) {
        board->setLocalScale({boardScale, boardScale, 1});
        fit->Fit(shape);
        UiRenderer::layout(driver.engine());
        const Rect r = onScreen(overlay);
        EXPECT_NEAR(r.x, 47, 0.05f) << boardScale;
        EXPECT_NEAR(r.y, 21, 0.05f);
        EXPECT_NEAR(r.width, 844 - 94, 0.05f);
        EXPECT_NEAR(r.height, 390 - 21, 0.05f);
        EXPECT_NEAR(overlay->lossyScale().x, root->lossyScale().x * shape.scale(), 1e-4) << "drawn in design units";
        const Rect d = onScreen(dim);
        EXPECT_NEAR(d.x, 0, 0.05f) << "the dim reaches over the whole screen";
        EXPECT_NEAR(d.width, 844, 0.05f);
        EXPECT_NEAR(d.height, 390, 0.05f);
        const Rect b = onScreen(belowHeader);
        EXPECT_NEAR(b.y, 0, 0.05f);
        EXPECT_NEAR(b.yMax(), 390 - fit->headerHeight * shape.pixelsPerDesignUnit(), 0.05f) << "up to the header";
    }
}

TEST(WideRectTest, AnObjectGoesToItsWidePlaceAndBackToTheOneItHad) {
    TestDriver driver("none");
    GameObject* o = driver.engine().createObject("Panel");
    o->anchorMin = {0.05f, 0.5f};
    o->anchorMax = {0.95f, 0.5f};
    o->anchoredPosition = {0, -35};
    o->sizeDelta = {0, 640};
    auto* w = o->AddComponent<WideRect>();
    w->size = {900, 440};
    w->position = {0, -35};
    w->restore();
    EXPECT_EQ(o->sizeDelta, (Vector2{0, 640})) << "nothing to put back before the wide place";
    w->applyWide();
    w->applyWide();
    EXPECT_EQ(o->anchorMin, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(o->sizeDelta, (Vector2{900, 440}));
    EXPECT_TRUE(w->isWide());
    w->restore();
    EXPECT_EQ(o->anchorMin, (Vector2{0.05f, 0.5f})) << "the place before the first wide one";
    EXPECT_EQ(o->anchorMax, (Vector2{0.95f, 0.5f}));
    EXPECT_EQ(o->anchoredPosition, (Vector2{0, -35}));
    EXPECT_EQ(o->sizeDelta, (Vector2{0, 640}));
    EXPECT_FALSE(w->isWide());
}

TEST(WideRectTest, AListStandsInItsWideColumnsAndBackInTheOnesItHad) {
    TestDriver driver("none");
    GameObject* o = driver.engine().createObject("List");
    auto* list = o->AddComponent<VerticalLayoutGroup>();
    auto* w = o->AddComponent<WideRect>();
    w->applyWide();
    EXPECT_EQ(list->columns, 1) << "no columns asked for: the list keeps its own";
    w->restore();
    w->columns = 2;
    w->applyWide();
    EXPECT_EQ(list->columns, 2);
    w->restore();
    EXPECT_EQ(list->columns, 1);
}

TEST(TextFitTest, AWrappedTextShrinksUntilItsLinesFitAndAShortOneKeepsItsSize) {
    TestDriver driver("none", 870, 870);
    GameObject* root = driver.engine().createObject("Canvas");
    root->AddComponent<Canvas>();
    GameObject* box = driver.engine().createObject("Box", root);
    box->sizeDelta = {200, 60};
    auto* t = box->AddComponent<Text>();
    t->fontSize = 20;
    t->fitWrapped = true;
    UiRenderer::layout(driver.engine());
    t->text = "Short";
    EXPECT_FLOAT_EQ(t->fittedFontSize(), 20.0f);
    t->text = "A rather long sentence that needs more lines than the box is high";
    const float fitted = t->fittedFontSize();
    EXPECT_LT(fitted, 20.0f);
    // At that size the lines, as laid out, fit the box; a pixel larger they would not.
    auto bounds = [&](float size) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.corners[0] = {0, 0};
        cmd.corners[1] = {200, 0};
        cmd.corners[2] = {200, 60};
        cmd.corners[3] = {0, 60};
        cmd.text = t->text;
        cmd.fontSize = size;
        return driver.engine().textBounds(cmd);
    };
    EXPECT_LE(bounds(fitted).height, 60.5f);
    EXPECT_GT(bounds(fitted + 1).height, 60.0f);
    t->fitWrapped = false;
    EXPECT_FLOAT_EQ(t->fittedFontSize(), 20.0f) << "without fitting it keeps its size";
}

TEST(TextFitTest, WithoutTheBackendsLayoutLinesBreakAtTheRectanglesWidth) {
    DrawCommand cmd;
    cmd.corners[0] = {0, 0};
    cmd.corners[1] = {100, 0};
    cmd.corners[2] = {100, 40};
    cmd.corners[3] = {0, 40};
    cmd.align = TextAlign::UpperLeft;
    cmd.text = "x";
    struct Case {
        bool wrap;
        Vector2 line;
        Rect expected;
    };
    const Case cases[] = {
        {true, {80, 20}, {0, 0, 80, 20}},
        {true, {250, 20}, {0, 0, 100, 60}},   // three lines of the rectangle's width
        {false, {250, 20}, {0, 0, 250, 20}},  // one line, however long
    };
    for (const Case& c : cases) {
        cmd.wrap = c.wrap;
        EXPECT_EQ(RenderBackend::approximateBounds(cmd, c.line), c.expected) << c.line.x << (c.wrap ? " wrapped" : "");
    }
    cmd.align = TextAlign::MiddleCenter;
    EXPECT_EQ(RenderBackend::approximateBounds(cmd, {80, 20}), (Rect{10, 10, 80, 20})) << "centred in the rectangle";
}

} // namespace
