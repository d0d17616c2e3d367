// A drop target for letter buttons (the answer slots and the answer row).
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class DropZone : public ComponentOf<DropZone>, public IDropHandler, public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    static constexpr const char* kTypeName = "DropZone";

    void OnDrop(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
};

} // namespace pw
