// What a pointer event handler learns about the pointer, and the handler interfaces.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Handle.h"

#include <string>

namespace pw {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left, y up
    Vector2 delta;          // movement since the last event, pixels
    Vector2 pressPosition;  // where the pointer went down
    // Kept from one event to the next, across frames: empty once the object has been freed.
    ObjectHandle pointerPress;  // the object that took the press
    ObjectHandle pointerDrag;   // the object being dragged
    ObjectHandle pointerEnter;  // the object under the pointer
    bool dragging = false;
};

struct KeyEvent {
    std::string key;            // "Backspace", "Return", "Escape", "Space", "A", "Left", ...
    char32_t character = 0;     // the character typed, 0 when the key types none
    bool shift = false;         // a Shift key was held (Shift+Tab goes backwards)
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };

} // namespace pw
