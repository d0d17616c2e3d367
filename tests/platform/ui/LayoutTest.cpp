// Layout maths: anchors, pivot, size delta, canvas scaling and the layout groups.
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::testing;

namespace {
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expectedRect;        // in the child's own space
    Vector2 expectedLocal;    // local position in the parent's space
};
} // namespace

TEST(Layout, RectFromAnchorsPivotAndSizeDelta) {
    // The parent is 400 x 200 around its centre.
    const RectCase cases[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {0, -30, 50, 30}, {-190, 90}},
        {"stretched across the bottom half", {0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0}, {-200, 0, 400, 100}, {0, -100}},
    };
    TestDriver driver("none");
    GameObject* parent = driver.engine().createObject("Parent");
    parent->sizeDelta = {400, 200};
    for (const auto& c : cases) {
        GameObject* child = driver.engine().createObject(c.name, parent);
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.anchored;
        child->sizeDelta = c.sizeDelta;
        EXPECT_EQ(child->rect(), c.expectedRect) << c.name;
        EXPECT_FLOAT_EQ(child->localPosition().x, c.expectedLocal.x) << c.name;
        EXPECT_FLOAT_EQ(child->localPosition().y, c.expectedLocal.y) << c.name;
    }
}

TEST(Layout, RootCanvasScalesSoThatTheScreenIs870UnitsHigh) {
    TestDriver driver("none", 600, 1740);
    GameObject* canvas = driver.engine().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = driver.engine().createObject("Panel", canvas);
    panel->anchorMin = panel->anchorMax = {0, 0};
    panel->pivot = {0, 0};
    panel->sizeDelta = {100, 100};
    panel->anchoredPosition = {10, 20};
    UiRenderer::layout(driver.engine());
    EXPECT_FLOAT_EQ(canvas->height(), 870.0f);
    EXPECT_FLOAT_EQ(canvas->width(), 300.0f);
    Vector3 corners[4];
    panel->worldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, 20.0f);  // 10 units at 2 pixels per unit
    EXPECT_FLOAT_EQ(corners[0].y, 40.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 220.0f);
    // A world point maps back into the panel's own space.
    Vector3 local = panel->worldToLocal({120, 140, 0});
    EXPECT_FLOAT_EQ(local.x, 50.0f);
    EXPECT_FLOAT_EQ(local.y, 50.0f);
}

TEST(Layout, GridPlacesChildrenRowByRowAndSkipsInactiveOnes) {
    TestDriver driver("none");
    GameObject* grid = driver.engine().createObject("Grid");
    grid->sizeDelta = {700, 200};
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {90, 90};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 7;
    g->childAlignment = TextAlign::UpperCenter;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 15; ++i) kids.push_back(driver.engine().createObject("c" + std::to_string(i), grid));
    kids[3]->SetActive(false);
    g->arrange();
    // 14 active children: two full rows of 7, 690 wide, centred in 700.
    auto topLeft = [&](GameObject* o) {
        Vector3 lp = o->localPosition();
        return Vector2{lp.x - 45 - grid->rect().x, grid->rect().yMax() - (lp.y + 45)};
    };
    EXPECT_NEAR(topLeft(kids[0]).x, 5.0f, 1e-3);
    EXPECT_NEAR(topLeft(kids[0]).y, 0.0f, 1e-3);
    EXPECT_NEAR(topLeft(kids[2]).x, 205.0f, 1e-3);
    EXPECT_NEAR(topLeft(kids[4]).x, 305.0f, 1e-3) << "the inactive child takes no cell";
    EXPECT_NEAR(topLeft(kids[8]).y, 100.0f, 1e-3) << "the eighth active child starts the second row";
    EXPECT_NEAR(topLeft(kids[8]).x, 5.0f, 1e-3);
}

TEST(Layout, AColumnInTwoColumnsFillsTheFirstTopDownThenTheNext) {
    TestDriver driver("none");
    GameObject* list = driver.engine().createObject("List");
    list->sizeDelta = {410, 400};
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->childForceExpandCross = true;
    v->childAlignment = TextAlign::UpperCenter;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i) {
        kids.push_back(driver.engine().createObject("e" + std::to_string(i), list));
        kids.back()->sizeDelta = {50, 60};
    }
    auto topLeft = [&](GameObject* o) {
        Vector3 lp = o->localPosition();
        return Vector2{lp.x - o->sizeDelta.x / 2 - list->rect().x, list->rect().yMax() - (lp.y + o->sizeDelta.y / 2)};
    };
    v->arrange();
    EXPECT_NEAR(kids[4]->sizeDelta.x, 410.0f, 1e-3) << "one column: every entry as wide as the list";
    EXPECT_NEAR(topLeft(kids[4]).y, 280.0f, 1e-3);

    v->columns = 2;
    v->arrange();
    // Three entries in the left column, two in the right, each column (410 - 10) / 2 wide.
    const struct { int entry; float x, y; } places[] = {{0, 0, 0}, {2, 0, 140}, {3, 210, 0}, {4, 210, 70}};
    for (const auto& p : places) {
        EXPECT_NEAR(kids[p.entry]->sizeDelta.x, 200.0f, 1e-3) << "entry " << p.entry;
        EXPECT_NEAR(topLeft(kids[p.entry]).x, p.x, 1e-3) << "entry " << p.entry;
        EXPECT_NEAR(topLeft(kids[p.entry]).y, p.y, 1e-3) << "entry " << p.entry;
    }
    v->columns = 9;
    v->arrange();
    EXPECT_NEAR(topLeft(kids[4]).y, 0.0f, 1e-3) << "more columns than entries: one entry in each";
    EXPECT_NEAR(kids[4]->sizeDelta.x, (410.0f - 40.0f) / 5.0f, 1e-3);
}
