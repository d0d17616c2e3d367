// A scroll view: dragging moves its content object inside the view's rectangle.
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class ScrollRect : public ComponentOf<ScrollRect>, public IBeginDragHandler, public IDragHandler,
                   public IEndDragHandler {
public:
    static constexpr const char* kTypeName = "ScrollRect";

    GameObject* content = nullptr;
    bool horizontal = false;
    bool vertical = true;

    // 0..1 along each axis: 0 = left/bottom, 1 = right/top of the scrollable range.
    void setNormalizedPosition(float x, float y);

    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override {}

private:
    void clampContent();
};

} // namespace pw
