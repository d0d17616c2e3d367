// Pointer routing: press, click, drag, drop, enter and exit on the top-most hit object; keys.
#include "platform/input/EventSystem.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/UiPasses.h"

#include <algorithm>

namespace pw {

namespace {
// The first component on the object or its parents that handles events of type H.
template <class H> H* handlerIn(GameObject* o, GameObject** owner = nullptr) {
    // The nearest object wins, and on it the first enabled component in component order. A
    // disabled handler is passed over, so the event can still reach a parent. Without a match the
    // result is nullptr and the owner is left untouched.
    for (; o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) {
                if (owner) *owner = o;
                return h;
            }
        }
    }
    return nullptr;
}

// Gives the object rather than the component, because the callers store and compare objects and
// sendTo() then reaches the handlers on it.
template <class H> GameObject* handlerObject(GameObject* o) {
    GameObject* owner = nullptr;
    handlerIn<H>(o, &owner);
    return owner;
}

// Sends to every handler of type H on exactly this object.
template <class H, class F> void sendTo(GameObject* o, F&& f) {
    if (!o || o->isDestroyed()) return;
    // The handlers are gathered before the first call, so a handler that adds or removes
    // components does not disturb the loop over the component list.
    std::vector<H*> hs;
    for (auto& c : o->components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) hs.push_back(h);
    for (H* h : hs) f(*h);
}
} // namespace

// Pointer and key input share one queue, so process() sees them in the order they arrived.
void EventSystem::pointerDown(int id, Vector2 p) { queue_.push_back({Raw::Kind::Down, id, p, {}}); }
void EventSystem::pointerMove(int id, Vector2 p) { queue_.push_back({Raw::Kind::Move, id, p, {}}); }
void EventSystem::pointerUp(int id, Vector2 p) { queue_.push_back({Raw::Kind::Up, id, p, {}}); }
void EventSystem::keyDown(const KeyEvent& key) { queue_.push_back({Raw::Kind::Key, 0, {}, key}); }

int EventSystem::addKeyHandler(std::function<void(const KeyEvent&)> handler) {
    // The entry is stored under the current number and the increment comes after the return value
    // is taken: the first handler gets 1, the next 2, and a removal does not free a number for
    // reuse.
    keyHandlers_.emplace_back(nextKeyToken_, std::move(handler));
    return nextKeyToken_++;
}

void EventSystem::removeKeyHandler(int token) {
    std::erase_if(keyHandlers_, [&](auto& p) { return p.first == token; });
}

void EventSystem::reset() {
    // Key handlers stay registered. A pointer id seen after this starts with a fresh state, so a
    // release whose press was forgotten here is ignored by handleUp().
    pointers_.clear();
    queue_.clear();
}

EventSystem& EventSystem::of(Engine& engine) {
    if (!engine.inputRouter()) engine.setInputRouter(std::make_unique<EventSystem>(engine));
    return static_cast<EventSystem&>(*engine.inputRouter());
}

std::vector<GameObject*> EventSystem::hitTargets() const {
    UiPasses* ui = UiPasses::registered();
    return ui ? ui->hitTargets(engine_) : std::vector<GameObject*>{};
}

GameObject* EventSystem::raycast(Vector2 p) const { return raycast(p, hitTargets()); }

GameObject* EventSystem::raycast(Vector2 p, const std::vector<GameObject*>& targets) const {
    UiPasses* ui = UiPasses::registered();
    if (!ui) return nullptr;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (ui->contains(**it, p)) return *it;
    return nullptr;
}

Vector2 EventSystem::screenCenter(const GameObject& object) const {
    Vector3 c[4];
    object.worldCorners(c);
    // Corners 0 and 2 are taken as opposite ones: (10, 20) and (110, 60) give the centre (60, 40).
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

bool EventSystem::isHitTestable(const GameObject& object) const {
    if (!object.activeInHierarchy() || object.isDestroyed()) return false;
    return isHitTestable(object, hitTargets());
}

bool EventSystem::isHitTestable(const GameObject& object, const std::vector<GameObject*>& targets) const {
    if (!object.activeInHierarchy() || object.isDestroyed()) return false;
    GameObject* hit = raycast(screenCenter(object), targets);
    return hit && (hit == &object || hit->isChildOf(&object));
}

GameObject* EventSystem::findPressable(const std::string& name) const {
    GameObject* first = nullptr;
    GameObject* pressable = nullptr;
    engine_.visitAll([&](GameObject& o) {
        if (pressable) return false;
        if (o.name() != name) return true;
        if (!first) first = &o;
        // The test runs for each active object of the name until one passes, since an earlier one
        // may be covered; the first one is kept only as the fallback.
        if (isHitTestable(o)) pressable = &o;
        return true;
    }, false);
    return pressable ? pressable : first;
}

void EventSystem::process() {
    primaryPressedThisFrame_ = false;
    // Input queued by a handler during this loop lands in the emptied queue and waits for the next
    // call.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& e : events) {
        if (e.kind == Raw::Kind::Key) {
            // A copy is walked, so a handler may add or remove handlers meanwhile; one removed
            // during this key still receives it.
            auto handlers = keyHandlers_;
            for (auto& [token, h] : handlers) h(e.key);
            continue;
        }
        PointerState& s = pointers_[e.pointerId];
        s.data.pointerId = e.pointerId;
        switch (e.kind) {
        case Raw::Kind::Down: handleDown(s, e.position); break;
        case Raw::Kind::Move: handleMove(s, e.position); break;
        case Raw::Kind::Up: handleUp(s, e.position); break;
        default: break;
        }
    }
}

void EventSystem::updateHover(PointerState& s, GameObject* over) {
    GameObject* enterTarget = handlerObject<IPointerEnterHandler>(over);
    // The object the pointer was over may have been freed since (the next level's answer row
    // replaces the slot under a resting mouse): then it hears nothing.
    GameObject* previous = s.data.pointerEnter.get();
    // Compared by the object that owns the enter handler, so moving between two children of the
    // same owner sends neither exit nor enter.
    if (previous == enterTarget) return;
    sendTo<IPointerExitHandler>(previous, [&](auto& h) { h.OnPointerExit(s.data); });
    s.data.pointerEnter = enterTarget;
    if (enterTarget) sendTo<IPointerEnterHandler>(enterTarget, [&](auto& h) { h.OnPointerEnter(s.data); });
}

void EventSystem::handleDown(PointerState& s, Vector2 p) {
    if (s.data.pointerId == 0) primaryPressedThisFrame_ = true;
    GameObject* over = raycast(p);
    // Hover comes before the press, so a touch, which may have had no earlier move, sends enter
    // before down.
    updateHover(s, over);
    s.pressed = true;
    s.eligibleForClick = true;
    s.data.position = p;
    s.data.pressPosition = p;
    s.data.delta = {};
    s.data.dragging = false;
    GameObject* down = handlerObject<IPointerDownHandler>(over);
    sendTo<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(s.data); });
    GameObject* click = handlerObject<IPointerClickHandler>(over);
    // An object that handles clicks takes the press in preference to the one that heard
    // OnPointerDown, and OnPointerUp later goes to this stored object.
    s.data.pointerPress = click ? click : down;
    s.data.pointerDrag = handlerObject<IDragHandler>(over);
}

void EventSystem::handleMove(PointerState& s, Vector2 p) {
    // The old position is needed for the delta, so it is overwritten only afterwards.
    s.data.delta = p - s.data.position;
    s.data.position = p;
    GameObject* over = raycast(p);
    updateHover(s, over);
    GameObject* drag = s.data.pointerDrag.get();
    if (!s.pressed || !drag) return;
    if (drag->isDestroyed()) {
        s.data.pointerDrag.reset();
        return;
    }
    if (!s.data.dragging) {
        // Measured from the press and not from the last event: with a threshold of 5, a move of 3
        // pixels does nothing, and 3 more in the same direction make 6 and start the drag.
        if ((p - s.data.pressPosition).magnitude() < pixelDragThreshold) return;
        s.data.dragging = true;
        // A drag handled by another object than the press cancels the click.
        if (GameObject* press = s.data.pointerPress.get(); press != drag) {
            // The pressed object hears its release now, because clearing pointerPress keeps
            // handleUp() from sending it later. When press and drag are the same object the click
            // stays possible.
            sendTo<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(s.data); });
            s.eligibleForClick = false;
            s.data.pointerPress.reset();
        }
        sendTo<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(s.data); });
    }
    // The handle is read again because OnBeginDrag may have changed or freed the dragged object.
    // The move that begins a drag also delivers the first OnDrag.
    sendTo<IDragHandler>(s.data.pointerDrag.get(), [&](auto& h) { h.OnDrag(s.data); });
}

void EventSystem::handleUp(PointerState& s, Vector2 p) {
    // A release without a press, such as one after reset(), has nothing to finish.
    if (!s.pressed) return;
    s.data.delta = p - s.data.position;
    s.data.position = p;
    GameObject* over = raycast(p);
    GameObject* press = s.data.pointerPress.get();
    if (press && !press->isDestroyed()) {
        sendTo<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(s.data); });
        // The click goes to the pressed object when the release is over it.
        if (s.eligibleForClick && handlerObject<IPointerClickHandler>(over) == press)
            sendTo<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(s.data); });
    }
    // Read only after the up and click handlers have run, as they may have freed the object.
    GameObject* drag = s.data.pointerDrag.get();
    if (drag && s.data.dragging && !drag->isDestroyed()) {
        // The drop target hears of the drop before the dragged object hears the drag end.
        GameObject* dropTarget = handlerObject<IDropHandler>(over);
        sendTo<IDropHandler>(dropTarget, [&](auto& h) { h.OnDrop(s.data); });
        sendTo<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(s.data); });
    }
    // Cleared after the handlers, so that they still see dragging and the pressed and dragged
    // objects in the event data.
    s.pressed = false;
    s.eligibleForClick = false;
    s.data.dragging = false;
    s.data.pointerPress.reset();
    s.data.pointerDrag.reset();
    // A touch pointer leaves with its finger.
    if (s.data.pointerId != 0) updateHover(s, nullptr);
}

} // namespace pw
