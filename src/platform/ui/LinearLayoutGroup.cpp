// Row and column placement: children keep their size along the axis, aligned as a block.
#include "platform/ui/LinearLayoutGroup.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace pw {

// Lines children up along one axis, each keeping its size there. They are cut into consecutive
// runs: one for a row, up to the columns setting for a column. Each run is measured first, so that
// the cursor can start where the alignment puts the block, then placed while the cursor advances
// by size plus spacing.
void LinearLayoutGroup::arrangeAlong(bool horizontal) {
    auto kids = layoutChildren();
    if (kids.empty()) return;
    Rect r = gameObject()->rect();
    float innerW = r.width - paddingLeft - paddingRight;
    float innerH = r.height - paddingTop - paddingBottom;
    // A column in several columns: each takes its share of the width and of the children, in order.
    const size_t count = horizontal ? 1 : static_cast<size_t>(std::clamp(columns, 1, static_cast<int>(kids.size())));
    // Rounded up so that no child is left over: 7 children in 3 columns split 3, 3, 1.
    const size_t perColumn = (kids.size() + count - 1) / count;
    const float columnW = (innerW - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
    Vector2 f = alignmentFactors();
    // Ends when the children run out, which can be before count: 4 children in 3 columns take 2
    // each and fill only two.
    for (size_t c = 0; c * perColumn < kids.size(); ++c) {
        const size_t first = c * perColumn;
        const size_t last = std::min(kids.size(), first + perColumn);
        float total = 0.0f;
        for (size_t i = first; i < last; ++i) total += horizontal ? kids[i]->sizeDelta.x : kids[i]->sizeDelta.y;
        // The loop condition guarantees at least one child here, so the unsigned subtraction
        // cannot wrap.
        total += spacing * static_cast<float>(last - first - 1);
        const float left = paddingLeft + static_cast<float>(c) * (columnW + spacing);
        const float width = count == 1 ? innerW : columnW;
        // Each run is aligned by its own total, so a shorter last column can start lower than the
        // others.
        float cursor = horizontal ? paddingLeft + (innerW - total) * f.x : paddingTop + (innerH - total) * f.y;
        for (size_t i = first; i < last; ++i) {
            GameObject* k = kids[i];
            float w = k->sizeDelta.x, h = k->sizeDelta.y;
            if (horizontal) {
                if (childForceExpandCross) h = innerH;
                place(*k, cursor, paddingTop + (innerH - h) * f.y, w, h);
                cursor += w + spacing;
            } else {
                if (childForceExpandCross) w = width;
                place(*k, left + (width - w) * f.x, cursor, w, h);
                cursor += h + spacing;
            }
        }
    }
}

} // namespace pw
