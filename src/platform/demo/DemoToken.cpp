// Dragging of the demo token: it is lifted to the top of its canvas while dragged, lets the
// pointer reach what lies beneath it, and glides back to its home unless it landed somewhere.
#include "platform/demo/DemoToken.h"

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <functional>

namespace pw {

void DemoToken::Awake() {
    home_ = gameObject()->parent();
    homeLocal_ = gameObject()->localPosition();
}

// By handle: the home may have gone away while the token was elsewhere.
GameObject* DemoToken::home() const { return home_.get(); }

void DemoToken::setBlocksRaycasts(bool blocks) {
    auto* group = GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = blocks;
}

void DemoToken::OnBeginDrag(PointerEventData& e) {
    dragging_ = true;
    landed_ = false;
    Tween::Stop(gameObject());
    // The drop zone under the pointer must see the pointer: the token stops taking hits while
    // it moves.
    liftToTop();
    setBlocksRaycasts(false);
    // Held where it was grabbed: the drag only begins after the pointer has travelled a little.
    Vector3 p = gameObject()->position();
    grabOffset_ = {p.x - e.pressPosition.x, p.y - e.pressPosition.y, 0.0f};
}

void DemoToken::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    Vector3 p = gameObject()->position();
    gameObject()->setPosition({e.position.x + grabOffset_.x, e.position.y + grabOffset_.y, p.z});
}

void DemoToken::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    setBlocksRaycasts(true);
    if (!landed_) returnHome();
}

void DemoToken::liftToTop() {
    // The last child of the root canvas is drawn above everything else on it.
    GameObject* top = gameObject();
    while (top->parent()) top = top->parent();
    if (top == gameObject() || !top->GetComponent<Canvas>()) return;
    if (gameObject()->parent() == top) gameObject()->SetAsLastSibling();
    else gameObject()->SetParent(top, true);
}

void DemoToken::glideInto(GameObject* newParent, Vector3 worldPosition, float seconds, EaseType ease) {
    if (!newParent) return;
    liftToTop();
    // The move ends later: by then the new parent (or the token) may be gone.
    Tween::MoveTo(gameObject(), {{"position", worldPosition}, {"time", seconds}, {"easetype", ease},
                                 {"oncomplete", std::function<void()>([me = ObjectHandle(gameObject()),
                                                                       parent = ObjectHandle(newParent)] {
                                     GameObject* token = me.get();
                                     GameObject* p = parent.get();
                                     if (token && p && !p->isDestroyed()) token->SetParent(p, true);
                                 })}});
}

void DemoToken::returnHome() {
    GameObject* h = home();
    if (!h) return;  // nowhere to go back to: the token stays where it was let go
    glideInto(h, h->localToWorld(homeLocal_), returnSeconds, EaseType::easeOutCubic);
}

} // namespace pw
