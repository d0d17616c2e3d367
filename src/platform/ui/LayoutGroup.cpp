// Shared layout-group helpers: which children take part, alignment and placement.
#include "platform/ui/LayoutGroup.h"

#include "platform/GameObject.h"

namespace pw {

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (auto& c : gameObject()->children())
        if (c->activeSelf() && !c->isDestroyed()) out.push_back(c.get());
    return out;
}

Vector2 LayoutGroup::alignmentFactors() const {
    int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::place(GameObject& child, float x, float yFromTop, float width, float height) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = {width, height};
    child.anchoredPosition = {x + width * child.pivot.x, -(yFromTop + height * (1.0f - child.pivot.y))};
}

} // namespace pw
