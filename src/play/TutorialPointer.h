// The arrow (or card) of a tutorial panel: follows the control it points at, wherever the layout put
// it, and bobs toward it so that the eye finds it. While the target is not shown (its overlay
// closed), a canvas group on the pointer keeps it invisible and out of the way of taps. On a screen
// wider than tall it may take another place (the board stands in two columns there), and a card may
// take its target's width or cover its rectangle (the bottom bar, the answer row).
#pragma once

#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace pw {

class TutorialPointer : public ComponentOf<TutorialPointer> {
public:
    static constexpr const char* kTypeName = "TutorialPointer";

    GameObject* target = nullptr;  // the control to touch
    Vector2 edge;                  // where on the target to start from: -1..1 of its half size (0: centre)
    Vector2 offset;                // from there to the arrow's rest, in layout units of the pointer's parent
    float bobDistance = 12.0f;     // how far the arrow moves toward the target, in layout units
    float bobSeconds = 0.9f;       // one movement there and back
    // On a screen wider than tall, with hasWide: another target (none: the same), start, offset and
    // turn (degrees).
    bool hasWide = false;
    GameObject* wideTarget = nullptr;
    Vector2 wideEdge;
    Vector2 wideOffset;
    float wideRotation = 0.0f;
    // A card as wide (and as high) as its target's rectangle, grown by padding on each side.
    bool coverWidth = false;
    bool coverHeight = false;
    Vector2 padding;

    void Start() override;
    void Update() override { place(); }

    // The arrow's distance toward the target at a time: 0 at rest, bobDistance at the nearest.
    static float bobAt(float seconds, float distance, float period);

    // Whether an object is drawn: it and its parents are active and no canvas on the way is off.
    static bool shown(const GameObject& object);

    // The target on the current screen shape.
    GameObject* currentTarget() const;
    // How far (screen pixels, y up) the pointer still moves toward its target in this bob: from
    // where it is now to where it comes nearest.
    Vector2 reach() const;

private:
    void place();
    bool wide() const;
    // Where the pointer's centre is (screen pixels) at a bob distance toward the target.
    Vector2 placeAt(float bob) const;

    Quaternion authoredRotation_;
    bool started_ = false;
};

} // namespace pw
