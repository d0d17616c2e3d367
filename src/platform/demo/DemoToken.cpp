// Dragging of the demo token: it is lifted to the top of its canvas while dragged, lets the
// pointer reach what lies beneath it, and glides back to its home unless it landed somewhere.
#include "platform/demo/DemoToken.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace pw {

void DemoToken::Awake() {
    GameObject* parent = gameObject()->parent();
    homeId_ = parent ? parent->instanceId() : 0;
    homeLocal_ = gameObject()->localPosition();
}

GameObject* DemoToken::home() const {
    // Looked up by id: the home may have gone away while the token was elsewhere.
    Engine* engine = gameObject() ? gameObject()->engine() : nullptr;
    return engine ? engine->findByInstanceId(homeId_) : nullptr;
}

void DemoToken::setBlocksRaycasts(bool blocks) {
    auto* group = GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = blocks;
}

void DemoToken::OnBeginDrag(PointerEventData& e) {
    dragging_ = true;
    landed_ = false;
    Tween::Stop(gameObject());
    // Drawn above everything else of the canvas; the drop zone under the pointer must see the
    // pointer, so the token stops taking hits while it moves.
    GameObject* top = gameObject();
    while (top->parent()) top = top->parent();
    if (top->GetComponent<Canvas>() && top != gameObject()) gameObject()->SetParent(top, true);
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

void DemoToken::returnHome() {
    GameObject* h = home();
    if (!h) return;  // nowhere to go back to: the token stays where it was let go
    gameObject()->SetParent(h, true);
    Tween::MoveTo(gameObject(), {{"position", homeLocal_}, {"islocal", true}, {"time", returnSeconds},
                                 {"easetype", EaseType::easeOutCubic}});
}

} // namespace pw
