// The arrow (or card) of a tutorial panel: follows the control it points at, wherever the layout put
// it, and bobs toward it so that the eye finds it. While the target is not shown (its overlay
// closed), a canvas group on the pointer keeps it invisible and out of the way of taps.
#pragma once

#include "platform/core/Component.h"
#include "platform/base/Vector2.h"

namespace pw {

class TutorialPointer : public ComponentOf<TutorialPointer> {
public:
    static constexpr const char* kTypeName = "TutorialPointer";

    GameObject* target = nullptr;  // the control to touch
    Vector2 edge;                  // where on the target to start from: -1..1 of its half size (0: centre)
    Vector2 offset;                // from there to the arrow's rest, in layout units
    float bobDistance = 12.0f;     // how far the arrow moves toward the target, in layout units
    float bobSeconds = 0.9f;       // one movement there and back

    void Start() override { place(); }
    void Update() override { place(); }

    // The arrow's distance toward the target at a time: 0 at rest, bobDistance at the nearest.
    static float bobAt(float seconds, float distance, float period);

    // Whether an object is drawn: it and its parents are active and no canvas on the way is off.
    static bool shown(const GameObject& object);

private:
    void place();
};

} // namespace pw
