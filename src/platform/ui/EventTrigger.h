// Calls bound in the scene for pointer events on an object (press, release, click, drop, hover).
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEventData.h"
#include "platform/core/UiEvent.h"

namespace pw {

// Turns pointer notifications on the object into scene-bound calls. Each handler invokes the
// UiEvent that matches it and ignores the PointerEventData, so the bound calls are invoked without
// the pointer's position or other details. The handlers share no state and, unlike Button's click,
// test neither an interactable flag nor whether the component is enabled.
class EventTrigger : public ComponentOf<EventTrigger>, public IPointerDownHandler, public IPointerUpHandler,
                     public IPointerClickHandler, public IDropHandler, public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    static constexpr const char* kTypeName = "EventTrigger";

    UiEvent pointerDown, pointerUp, pointerClick, drop, pointerEnter, pointerExit;

    void OnPointerDown(PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { pointerUp.Invoke(); }
    void OnPointerClick(PointerEventData&) override { pointerClick.Invoke(); }
    void OnDrop(PointerEventData&) override { drop.Invoke(); }
    void OnPointerEnter(PointerEventData&) override { pointerEnter.Invoke(); }
    void OnPointerExit(PointerEventData&) override { pointerExit.Invoke(); }
};

} // namespace pw
