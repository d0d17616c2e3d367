// The engine demonstration: a button that counts taps with a punch, a particle burst and a
// "well done" banner, and drop zones that take dragged tokens.
#pragma once

#include "platform/base/Vector3.h"
#include "platform/core/Component.h"

namespace pw {

class CanvasGroup;
class ParticleSystem;
class Text;

class EngineDemo : public ComponentOf<EngineDemo> {
public:
    static constexpr const char* kTypeName = "EngineDemo";

    GameObject* button = nullptr;        // punched and the burst's place
    Text* tapsLabel = nullptr;           // "Taps: N"
    Text* statusLabel = nullptr;         // what the last drop did
    ParticleSystem* burst = nullptr;     // played at the button on every tap
    CanvasGroup* banner = nullptr;       // faded in and out after a tap; inactive in between
    Vector3 punchAmount{0.25f, 0.25f, 0.0f};
    float punchSeconds = 0.4f;
    float fadeSeconds = 0.25f;           // banner fade in, and again out
    float holdSeconds = 1.0f;            // banner fully shown
    float moveSeconds = 0.3f;            // a dropped token's glide onto its drop zone

    int taps() const { return taps_; }
    int drops() const { return drops_; }

    // Bound to the button.
    void onButton();
    // Bound to a drop zone's drop event with the zone itself as the argument.
    void onDropped(GameObject* target);

private:
    Routine celebrate();

    int taps_ = 0;
    int drops_ = 0;
};

} // namespace pw
