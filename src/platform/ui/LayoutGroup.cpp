// Shared layout-group helpers: which children take part, alignment and placement.
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"

#include <cstdint>

namespace pw {

// Selects the children to lay out, detects when that layout is out of date and positions each
// child. arrangeIfChanged() compares a fresh layoutKey() with the stored one and runs the
// subclass's arrange() when they differ; that in turn uses layoutChildren(), alignmentFactors()
// and place().
std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (auto& c : gameObject()->children())
        if (c->activeSelf() && !c->isDestroyed()) out.push_back(c.get());
    return out;
}

std::vector<float> LayoutGroup::layoutKey() const {
    Rect r = gameObject()->rect();
    std::vector<float> key{r.width, r.height, paddingLeft, paddingRight, paddingTop, paddingBottom,
                           static_cast<float>(childAlignment)};
    for (auto* c : layoutChildren()) {
        // The child's identity (as two exact halves) and the size it asks for.
        uint64_t id = c->instanceId();
        key.push_back(static_cast<float>(id & 0xFFFFFF));
        key.push_back(static_cast<float>(id >> 24));
        key.push_back(c->sizeDelta.x);
        key.push_back(c->sizeDelta.y);
    }
    return key;
}

void LayoutGroup::arrangeIfChanged() {
    std::vector<float> key = layoutKey();
    // After setDirty() the stored key is empty and cannot match, since a key has at least seven
    // values.
    if (key == key_) return;
    arrange();
    // Computed again because place() writes sizeDelta, which is part of the key; keeping the
    // earlier key could cause a needless second pass.
    key_ = layoutKey();
}

Vector2 LayoutGroup::alignmentFactors() const {
    int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::place(GameObject& child, float x, float yFromTop, float width, float height) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = {width, height};
    // The anchor is the parent's top-left corner with y up: yFromTop 10, height 40 and pivot.y 0.5
    // give -30.
    child.anchoredPosition = {x + width * child.pivot.x, -(yFromTop + height * (1.0f - child.pivot.y))};
}

} // namespace pw
