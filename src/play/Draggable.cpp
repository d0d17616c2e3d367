// Drag steps: pointer in layout units, the threshold, following with the grab offset, going home.
#include "play/Draggable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "play/LetterHandler.h"
#include "play/Manager.h"

namespace pw {

namespace {
Vector3 toLayoutUnits(Vector2 screen) {
    Vector3 v{screen.x, screen.y, 0};
    Manager* m = Manager::Instance();
    return m ? m->UnscaleEventDelta(v) : v;
}
} // namespace

void Draggable::setBlocksHits(bool blocks) {
    if (auto* g = GetComponent<CanvasGroup>()) g->blocksRaycasts = blocks;
}

void Draggable::OnPointerClick(PointerEventData&) {
    // A release that ends a real drag also reports a click; that one is not a tap.
    if (isDragging) return;
    if (auto* h = GetComponent<LetterHandler>()) h->imAmClicked();
}

void Draggable::OnBeginDrag(PointerEventData& e) {
    Vector3 p = toLayoutUnits(e.position);
    startPos = p;
    Vector3 local = gameObject()->localPosition();
    offset = {local.x - p.x, local.y - p.y, 0};
    originalPos = gameObject()->position();
}

void Draggable::OnDrag(PointerEventData& e) {
    auto* h = GetComponent<LetterHandler>();
    if (h && h->isUsed) return;  // a letter that sits in the row cannot be moved
    Vector3 p = toLayoutUnits(e.position);
    if (isDragging) {
        gameObject()->setLocalPosition({p.x + offset.x, p.y + offset.y, 0});
    } else if (Vector3::Distance(p, startPos) > minimumDrag) {
        isDragging = true;
        // The button stops taking hits so that the drop target under the pointer gets the drop.
        setBlocksHits(false);
    }
}

void Draggable::OnEndDrag(PointerEventData&) {
    isDragging = false;
    gameObject()->setPosition(originalPos);
    setBlocksHits(true);
}

} // namespace pw
