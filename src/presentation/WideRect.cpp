// Switches an object between the place it has and its place on a wide screen.
#include "presentation/WideRect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace pw {

// Swaps an object's layout values for the wide set and back, with applied_ telling whether the
// kept values are valid. The two calls work as a pair and either may be repeated harmlessly.
void WideRect::applyWide() {
    GameObject* o = gameObject();
    // Saves only on the first call; a repeat would overwrite the kept place with the wide one. The
    // wide values are still written again, so changed fields take effect.
    if (!applied_) {
        keptAnchorMin_ = o->anchorMin;
        keptAnchorMax_ = o->anchorMax;
        keptPivot_ = o->pivot;
        keptPosition_ = o->anchoredPosition;
        keptSize_ = o->sizeDelta;
        if (auto* list = o->GetComponent<VerticalLayoutGroup>()) keptColumns_ = list->columns;
        applied_ = true;
    }
    o->anchorMin = anchorMin;
    o->anchorMax = anchorMax;
    o->pivot = pivot;
    o->anchoredPosition = position;
    o->sizeDelta = size;
    if (auto* list = o->GetComponent<VerticalLayoutGroup>(); list && columns > 0) list->columns = columns;
}

void WideRect::restore() {
    if (!applied_) return;
    GameObject* o = gameObject();
    o->anchorMin = keptAnchorMin_;
    o->anchorMax = keptAnchorMax_;
    o->pivot = keptPivot_;
    o->anchoredPosition = keptPosition_;
    o->sizeDelta = keptSize_;
    if (auto* list = o->GetComponent<VerticalLayoutGroup>()) list->columns = keptColumns_;
    applied_ = false;
}

void WideRect::growTaller(GameObject& object, float units) {
    object.sizeDelta = {object.sizeDelta.x, object.sizeDelta.y + units};
    if (auto* wide = object.GetComponent<WideRect>()) wide->size.y += units;
}

} // namespace pw
