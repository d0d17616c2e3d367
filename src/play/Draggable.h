// Drag handling of a letter button: follows the pointer past a threshold and always goes home.
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEventData.h"
#include "platform/base/Vector3.h"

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

private:
    void setBlocksHits(bool blocks);
};

} // namespace pw
