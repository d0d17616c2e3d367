// Drag handling of a letter button: follows the pointer past a threshold and always goes home.
#pragma once

#include "platform/base/Vector3.h"
#include "platform/core/Component.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class Draggable : public ComponentOf<Draggable>, public IPointerClickHandler, public IBeginDragHandler,
                  public IDragHandler, public IEndDragHandler {
public:
    static constexpr const char* kTypeName = "Draggable";

    bool isDragging = false;
    float minimumDrag = 30.0f;  // layout units
    Vector3 startPos;
    Vector3 offset;
    Vector3 originalPos;

    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // The screen was laid out again while the button is held: its home is where the layout has
    // just put it, and it goes on under the finger, held at the same place on it.
    void relayout();

private:
    void setBlocksHits(bool blocks);
    // A pointer position in the layout units of the button's parent.
    Vector3 toParentUnits(Vector2 screen) const;
    float pixelsPerParentUnit() const;

    bool held_ = false;
    Vector2 pointer_;      // the pointer's last position, screen pixels
    Vector2 grab_;         // from the pointer to the button's centre when the drag began, pixels
    float grabScale_ = 1;  // pixels per unit of the parent then
};

} // namespace pw
