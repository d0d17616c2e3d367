// Drag steps: pointer in layout units, the threshold, following with the grab offset, going home.
#include "play/Draggable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "play/LetterHandler.h"
#include "play/Manager.h"

namespace pw {

float Draggable::pixelsPerParentUnit() const {
    const GameObject* parent = gameObject()->parent();
    return parent ? parent->lossyScale().x : 1.0f;
}

Vector3 Draggable::toParentUnits(Vector2 screen) const {
    Vector3 v{screen.x, screen.y, 0};
    Manager* m = Manager::Instance();
    if (!m) return v;
    // The game's layout units, then those of the parent where the board is drawn larger.
    v = m->UnscaleEventDelta(v);
    const GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    const float rootScale = root->lossyScale().x, parentScale = pixelsPerParentUnit();
    if (rootScale > 0.0f && parentScale > 0.0f) v = v * (rootScale / parentScale);
    return v;
}

void Draggable::setBlocksHits(bool blocks) {
    if (auto* g = GetComponent<CanvasGroup>()) g->blocksRaycasts = blocks;
}

void Draggable::OnPointerClick(PointerEventData&) {
    // A release that ends a real drag also reports a click; that one is not a tap.
    if (isDragging) return;
    if (auto* h = GetComponent<LetterHandler>()) h->imAmClicked();
}

void Draggable::OnBeginDrag(PointerEventData& e) {
    Vector3 p = toParentUnits(e.position);
    startPos = p;
    Vector3 local = gameObject()->localPosition();
    offset = {local.x - p.x, local.y - p.y, 0};
    originalPos = gameObject()->position();
    held_ = true;
    pointer_ = e.position;
    grab_ = {originalPos.x - e.position.x, originalPos.y - e.position.y};
    grabScale_ = pixelsPerParentUnit();
}

void Draggable::OnDrag(PointerEventData& e) {
    auto* h = GetComponent<LetterHandler>();
    if (h && h->isUsed) return;  // a letter that sits in the row cannot be moved
    pointer_ = e.position;
    Vector3 p = toParentUnits(e.position);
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
    held_ = false;
    gameObject()->setPosition(originalPos);
    setBlocksHits(true);
}

void Draggable::relayout() {
    if (!held_) return;
    originalPos = gameObject()->position();
    const float scale = pixelsPerParentUnit();
    const float k = grabScale_ > 0.0f ? scale / grabScale_ : 1.0f;
    grab_ = grab_ * k;
    grabScale_ = scale;
    const Vector3 p = toParentUnits(pointer_);
    startPos = p;
    if (isDragging) gameObject()->setPosition({pointer_.x + grab_.x, pointer_.y + grab_.y, originalPos.z});
    const Vector3 local = gameObject()->localPosition();
    offset = {local.x - p.x, local.y - p.y, 0};
}

} // namespace pw
