// The coin reward effect of the game screen: a burst where the reward comes from, a paused glow,
// one coin flying per coin won, and the coin counter counting up as each coin lands; with less
// motion no coin flies and the counter changes at once.
#pragma once

#include "platform/anim/Easing.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"

namespace pw {

class Text;

class VFX_Effects : public ComponentOf<VFX_Effects> {
public:
    static constexpr const char* kTypeName = "VFX_Effects";

    GameObject* clickedVFX = nullptr;   // burst template, optional
    GameObject* glowVFX = nullptr;      // a glow in the scene, paused while coins launch; optional
    GameObject* UIvfx = nullptr;        // the coin item template; without it nothing flies
    GameObject* origin = nullptr;       // set by the caller: where the burst plays and coins start
    GameObject* destination = nullptr;  // where the coins fly to (the coin counter)
    EaseType easeType = EaseType::easeInOutQuad;
    float time = 1.0f;                  // seconds of each flight, and the delay of its count-up
    float rate = 0.1f;                  // seconds between two launches
    float amount = 0.0f;                // set by the caller: coins to launch
    Vector3 offset;                     // added to the destination's position
    GameObject* icon = nullptr;         // punched at each counted coin
    GameObject* textObject = nullptr;   // punched at each counted coin
    Text* text = nullptr;               // the label the count-up writes
    int initialQuantity = 0;            // the running total of the count-up
    float nextPunch = 0.0f;             // game clock: no punch or coin sound before this

    // Takes the starting total from the coin counter, plays the burst at origin, pauses the glow.
    void SpawnClickedVFX();
    // Starts the flight routine when a coin template is set.
    void FromTo();
    Routine FromToCo();
    // The label fades in from faint over a short moment (the counter's change with less motion).
    Routine FadeIn(Text* label);
    // After delay seconds: the running total rises by quantity; a bounce and a coin sound at most
    // once per 0.2 seconds. The label shows the running total, but never more coins than the
    // player holds and never less than a refresh of the counter has put there meanwhile; the last
    // step of every count-up running shows the coins held.
    Routine NumberIncrease(int quantity, float delay);
    void NumberIncreaseCaller(int quantity, float delay);

private:
    // Count-up steps started or still to be launched that have not landed yet.
    int stepsToCome_ = 0;
    void showStep();
};

} // namespace pw
