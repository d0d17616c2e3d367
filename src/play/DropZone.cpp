// Hands a dropped letter button the target it was dropped on.
#include "play/DropZone.h"

#include "platform/core/GameObject.h"
#include "play/LetterHandler.h"

namespace pw {

void DropZone::OnDrop(PointerEventData& e) {
    GameObject* dragged = e.pointerDrag.get();
    if (!dragged) return;
    if (auto* h = dragged->GetComponent<LetterHandler>()) h->imAmDropped(gameObject());
}

} // namespace pw
