// Scroll view behaviour: the content follows the drag and stays within the view.
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace pw {

// Turns drags and normalized positions into offsets added to the content's anchoredPosition.
// OnDrag divides the pointer delta by the view's scale, so at scale 2 a 10-pixel drag moves the
// content 5 units, then calls clampContent. That step relies on OnDrag's null check of content.
void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content) return;
    float scale = gameObject()->lossyScale().y;
    if (scale <= 0.0f) return;
    Vector2 d = e.delta / scale;
    content->anchoredPosition = content->anchoredPosition + Vector2{horizontal ? d.x : 0.0f, vertical ? d.y : 0.0f};
    clampContent();
}

void ScrollRect::clampContent() {
    Rect view = gameObject()->rect();
    Rect c = content->rect();
    Vector3 lp = content->localPosition();
    // Content's edges in the view's space.
    float left = lp.x + c.xMin(), top = lp.y + c.yMax();
    float dx = 0.0f, dy = 0.0f;
    // Narrower content is pinned left; this branch also keeps the lower bound of std::clamp from
    // exceeding the upper.
    if (c.width <= view.width) dx = view.xMin() - left;
    else dx = std::clamp(left, view.xMax() - c.width, view.xMin()) - left;
    if (c.height <= view.height) dy = view.yMax() - top;
    else dy = std::clamp(top, view.yMax(), view.yMin() + c.height) - top;
    content->anchoredPosition = content->anchoredPosition + Vector2{dx, dy};
}

void ScrollRect::setNormalizedPosition(float x, float y) {
    if (!content) return;
    Rect view = gameObject()->rect();
    Rect c = content->rect();
    Vector3 lp = content->localPosition();
    float rangeX = std::max(0.0f, c.width - view.width);
    float rangeY = std::max(0.0f, c.height - view.height);
    // A view from 0 to 100 with content 300 wide has rangeX 200, so x = 0.5 puts the left edge at
    // -100.
    float wantLeft = view.xMin() - std::clamp(x, 0.0f, 1.0f) * rangeX;
    float wantTop = view.yMax() + (1.0f - std::clamp(y, 0.0f, 1.0f)) * rangeY;
    content->anchoredPosition = content->anchoredPosition +
                                Vector2{wantLeft - (lp.x + c.xMin()), wantTop - (lp.y + c.yMax())};
}

} // namespace pw
