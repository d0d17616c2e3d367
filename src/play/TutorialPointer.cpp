// Places the arrow at its target every frame: the target's centre plus the offset, less the bob.
#include "play/TutorialPointer.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <cmath>

namespace pw {

// Keeps a pointer beside its target and swings it closer and back. Each frame place() picks the
// target for the screen shape, sets visibility, turn and size, and then the position. bobAt()
// turns the time into a distance in layout units, and placeAt() shortens the offset by it and
// converts the result to screen pixels. reach() uses the same two functions, so its answer agrees
// with the position drawn.
float TutorialPointer::bobAt(float seconds, float distance, float period) {
    if (period <= 0.0f) return 0.0f;
    const float phase = std::fmod(seconds, period) / period;
    // With distance 12 and period 0.9, this gives 0 at 0 s, 6 at 0.225 s, 12 at 0.45 s and 0 again
    // at 0.9 s.
    return distance * 0.5f * (1.0f - std::cos(phase * 6.2831853f));
}

bool TutorialPointer::shown(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (!o->activeSelf()) return false;
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
    }
    return true;
}

void TutorialPointer::Start() {
    // Must be read before place() can turn the object; it is the rotation to go back to when the
    // screen is not wide.
    authoredRotation_ = gameObject()->localRotation();
    started_ = true;
    place();
}

bool TutorialPointer::wide() const {
    Engine* engine = gameObject()->engine();
    return hasWide && engine && engine->screenWidth() > engine->screenHeight();
}

GameObject* TutorialPointer::currentTarget() const { return wide() && wideTarget ? wideTarget : target; }

Vector2 TutorialPointer::placeAt(float bob) const {
    Engine* engine = gameObject()->engine();
    GameObject* to = currentTarget();
    if (!to || !engine) return {};
    const bool w = wide();
    const Vector2 from = w ? wideEdge : edge;
    const Vector2 away = w ? wideOffset : offset;
    const float length = std::sqrt(away.x * away.x + away.y * away.y);
    const float toward = length > 0.0f ? bob / length : 0.0f;
    // Layout units are those of the pointer's parent (the canvas that holds the panel).
    const GameObject* parent = gameObject()->parent();
    const float unitsToPixels = parent ? parent->lossyScale().y : 1.0f;
    const float targetToPixels = to->parent() ? to->parent()->lossyScale().y : unitsToPixels;
    const Vector2 centre = EventSystem::of(*engine).screenCenter(*to);
    const Rect r = to->rect();
    const Vector2 start{from.x * r.width * 0.5f * targetToPixels, from.y * r.height * 0.5f * targetToPixels};
    const Vector2 rest = away * (1.0f - toward) * unitsToPixels;
    return {centre.x + start.x + rest.x, centre.y + start.y + rest.y};
}

Vector2 TutorialPointer::reach() const {
    const Vector2 now = placeAt(bobAt(Time::time(), bobDistance, bobSeconds));
    const Vector2 nearest = placeAt(bobDistance);
    return {nearest.x - now.x, nearest.y - now.y};
}

void TutorialPointer::place() {
    Engine* engine = gameObject()->engine();
    GameObject* to = currentTarget();
    if (!to || !engine || engine->screenHeight() <= 0) return;
    if (auto* group = GetComponent<CanvasGroup>()) {
        const bool visible = shown(*to);
        group->alpha = visible ? 1.0f : 0.0f;
        group->blocksRaycasts = visible;
        group->interactable = visible;
    }
    if (started_) {
        const Quaternion turn = wide() ? Quaternion::Euler(0.0f, 0.0f, wideRotation) : authoredRotation_;
        gameObject()->setLocalRotation(turn);
    }
    if (coverWidth || coverHeight) {
        const GameObject* parent = gameObject()->parent();
        const float parentScale = parent ? parent->lossyScale().y : 1.0f;
        const float targetScale = to->parent() ? to->parent()->lossyScale().y : parentScale;
        if (parentScale > 0.0f) {
            const Rect r = to->rect();
            const float k = targetScale / parentScale;
            Vector2& size = gameObject()->sizeDelta;
            // A target 200 wide at scale 2, under a pointer parent at scale 1 with padding 8,
            // gives 200 * 2 + 16 = 416.
            if (coverWidth) size.x = r.width * k + 2.0f * padding.x;
            if (coverHeight) size.y = r.height * k + 2.0f * padding.y;
        }
    }
    const Vector2 at = placeAt(bobAt(Time::time(), bobDistance, bobSeconds));
    gameObject()->setPosition({at.x, at.y, gameObject()->position().z});
}

} // namespace pw
