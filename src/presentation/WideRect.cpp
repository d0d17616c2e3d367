// Switches an object between the place it has and its place on a wide screen.
#include "presentation/WideRect.h"

#include "platform/core/GameObject.h"

namespace pw {

void WideRect::applyWide() {
    GameObject* o = gameObject();
    if (!applied_) {
        keptAnchorMin_ = o->anchorMin;
        keptAnchorMax_ = o->anchorMax;
        keptPivot_ = o->pivot;
        keptPosition_ = o->anchoredPosition;
        keptSize_ = o->sizeDelta;
        applied_ = true;
    }
    o->anchorMin = anchorMin;
    o->anchorMax = anchorMax;
    o->pivot = pivot;
    o->anchoredPosition = position;
    o->sizeDelta = size;
}

void WideRect::restore() {
    if (!applied_) return;
    GameObject* o = gameObject();
    o->anchorMin = keptAnchorMin_;
    o->anchorMax = keptAnchorMax_;
    o->pivot = keptPivot_;
    o->anchoredPosition = keptPosition_;
    o->sizeDelta = keptSize_;
    applied_ = false;
}

} // namespace pw
