// Canvas traversal shared by drawing and hit testing: layers by sorting order, canvas groups,
// disabled canvases and inactive objects.
#include "platform/ui/UiRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace pw {

namespace {

// Flattens the object tree into lists for drawing and for pointer hits. walk passes WalkState by
// value, so a canvas or group affects its own object and descendants but not siblings. build and
// hitTargets both filter the list from drawOrder, which keeps the hit order in step with the
// drawing order.
struct WalkState {
    int layer = 0;
    float alpha = 1.0f;
    bool blocks = true;
};

void walk(GameObject& o, WalkState state, std::vector<DrawnGraphic>& out) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    if (auto* canvas = o.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;  // a disabled canvas hides everything under it
        // A nested canvas without overrideSorting stays in the layer it inherits.
        if (!o.parent() || canvas->overrideSorting) state.layer = canvas->sortingOrder;
    }
    for (auto* group : o.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Once blocks is false, no group
        // further down can turn it back on.
        state.alpha *= group->alpha;
        state.blocks = state.blocks && group->blocksRaycasts;
    }
    // An object's own graphics go in before its children's, so children lie on top within a layer.
    for (auto* g : o.GetComponents<Graphic>())
        if (g->enabled()) out.push_back({g, state.layer, state.alpha, state.blocks});
    for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], state, out);
}

} // namespace

std::vector<DrawnGraphic> UiRenderer::drawOrder(const Engine& engine) {
    std::vector<DrawnGraphic> out;
    for (size_t i = 0; i < engine.roots().size(); ++i) walk(*engine.roots()[i], {}, out);
    // The sort must be stable, as graphics in the same layer rely on tree order.
    std::stable_sort(out.begin(), out.end(), [](const DrawnGraphic& a, const DrawnGraphic& b) { return a.layer < b.layer; });
    return out;
}

void UiRenderer::layout(Engine& engine) {
    for (auto& root : engine.roots()) {
        auto* canvas = root->GetComponent<Canvas>();
        if (!canvas || !canvas->scaleWithScreen) continue;
        float s = canvas->scaleFactorFor(engine.screenHeight());
        root->anchorMin = root->anchorMax = root->pivot = {0.5f, 0.5f};
        root->anchoredPosition = {engine.screenWidth() * 0.5f, engine.screenHeight() * 0.5f};
        root->setLocalScale({s, s, 1.0f});
        // Dividing by s undoes the scale: at 1920x1080 with s = 1.5 the root measures 1280x720
        // units and still fills the screen. The layout groups run afterwards and see the new size.
        root->sizeDelta = {engine.screenWidth() / s, engine.screenHeight() / s};
    }
    engine.visitAll([](GameObject& o) {
        for (auto* g : o.GetComponents<LayoutGroup>())
            if (g->enabled()) g->arrangeIfChanged();
        return true;
    }, false);
}

void UiRenderer::build(Engine& engine, DrawList& out) {
    UiDrawContext ctx{out, 1.0f, engine.screenHeight()};
    for (auto& e : drawOrder(engine)) {
        ctx.alpha = e.alpha;
        // Fully transparent graphics are skipped here but can still take hits.
        if (e.alpha > 0.0f) e.graphic->draw(ctx);
    }
}

std::vector<GameObject*> UiRenderer::hitTargets(const Engine& engine) {
    std::vector<GameObject*> out;
    // Graphics of one object are adjacent in the list, so comparing with the last entry is enough
    // to list the object once.
    for (auto& e : drawOrder(engine))
        if (e.blocks && e.graphic->raycastTarget && e.graphic->isActiveAndEnabled())
            if (out.empty() || out.back() != e.graphic->gameObject()) out.push_back(e.graphic->gameObject());
    return out;
}

bool UiRenderer::contains(const GameObject& object, Vector2 p) {
    // The point must lie inside the object's on-screen quad; a quad squashed to nothing (a zero
    // scale, say) contains no point at all.
    Vector3 c[4];
    object.worldCorners(c);
    float area = 0.0f;
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        Vector3 a = c[i], b = c[(i + 1) % 4];
        // The sign tells on which side of the edge p lies. Mixed signs mean outside; accepting
        // either sign throughout makes the winding irrelevant, and a point on an edge counts as
        // inside.
        float edge = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        area += a.x * b.y - b.x * a.y;
        if (edge > 0.0f) positive = true;
        if (edge < 0.0f) negative = true;
    }
    if (std::fabs(area) < 1e-6f) return false;
    return !(positive && negative);
}

} // namespace pw
