// Places the arrow at its target every frame: the target's centre plus the offset, less the bob.
#include "play/TutorialPointer.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <cmath>

namespace pw {

float TutorialPointer::bobAt(float seconds, float distance, float period) {
    if (period <= 0.0f) return 0.0f;
    const float phase = std::fmod(seconds, period) / period;
    return distance * 0.5f * (1.0f - std::cos(phase * 6.2831853f));
}

bool TutorialPointer::shown(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (!o->activeSelf()) return false;
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
    }
    return true;
}

void TutorialPointer::place() {
    Engine* engine = gameObject()->engine();
    if (!target || !engine || engine->screenHeight() <= 0) return;
    if (auto* group = GetComponent<CanvasGroup>()) {
        const bool visible = shown(*target);
        group->alpha = visible ? 1.0f : 0.0f;
        group->blocksRaycasts = visible;
        group->interactable = visible;
    }
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const float toward = length > 0.0f ? bobAt(Time::time(), bobDistance, bobSeconds) / length : 0.0f;
    // Layout units are the root canvas's, which scales them to the screen's height.
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    const Canvas* canvas = root->GetComponent<Canvas>();
    const float unitsToPixels = canvas ? canvas->scaleFactorFor(engine->screenHeight()) : 1.0f;
    const Vector2 centre = engine->events().screenCenter(*target);
    const Rect r = target->rect();
    const Vector2 rest = Vector2{edge.x * r.width * 0.5f, edge.y * r.height * 0.5f} + offset * (1.0f - toward);
    gameObject()->setPosition({centre.x + rest.x * unitsToPixels, centre.y + rest.y * unitsToPixels,
                               gameObject()->position().z});
}

} // namespace pw
