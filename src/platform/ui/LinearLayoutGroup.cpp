// Row and column placement: children keep their size along the axis, aligned as a block.
#include "platform/ui/LinearLayoutGroup.h"

#include "platform/core/GameObject.h"

namespace pw {

void LinearLayoutGroup::arrangeAlong(bool horizontal) {
    auto kids = layoutChildren();
    if (kids.empty()) return;
    Rect r = gameObject()->rect();
    float innerW = r.width - paddingLeft - paddingRight;
    float innerH = r.height - paddingTop - paddingBottom;
    float total = 0.0f;
    for (auto* k : kids) total += horizontal ? k->sizeDelta.x : k->sizeDelta.y;
    total += spacing * static_cast<float>(kids.size() - 1);
    Vector2 f = alignmentFactors();
    float cursor = horizontal ? paddingLeft + (innerW - total) * f.x : paddingTop + (innerH - total) * f.y;
    for (auto* k : kids) {
        float w = k->sizeDelta.x, h = k->sizeDelta.y;
        if (horizontal) {
            if (childForceExpandCross) h = innerH;
            place(*k, cursor, paddingTop + (innerH - h) * f.y, w, h);
            cursor += w + spacing;
        } else {
            if (childForceExpandCross) w = innerW;
            place(*k, paddingLeft + (innerW - w) * f.x, cursor, w, h);
            cursor += h + spacing;
        }
    }
}

} // namespace pw
