// The answer row's reaction to a full but wrong answer: a short shake, red slots, one error sound.
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <array>

namespace pw {

class DisplaySelectedText;

// Sideways offset of the row at time t of a shake: a sine of `cycles` swings whose amplitude
// falls linearly to 0 at `duration`; 0 before the start and from the end on.
float wrongAnswerShakeOffset(float t, float duration, float amplitude, float cycles);
// Weight of the red tint at time t: full for the first 60 % of the shake, then fading to 0.
float wrongAnswerTintWeight(float t, float duration);

class WrongAnswerShake : public ComponentOf<WrongAnswerShake> {
public:
    static constexpr const char* kTypeName = "WrongAnswerShake";
    static constexpr int kSlots = 20;

    // Configured on the row.
    float duration = 0.45f;
    float amplitude = 12.0f;  // layout units
    float cycles = 3.0f;
    Color tint = Color::from255(255, 138, 128);

    // Starts the reaction (or starts it again): shake, red slots and the error sound.
    void Play();
    bool isPlaying() const { return playing_; }
    // The row's place moved (the screen was laid out again): a running shake swings round the new
    // place and ends there.
    void rebase(Vector2 home);

    void Update() override;
    void OnDisable() override { finish(); }
    void OnDestroy() override { finish(); }

private:
    void apply(float t);
    void finish();

    bool playing_ = false;
    float time_ = 0.0f;
    Vector2 basePosition_;
    // Per slot: the slot object the tint was applied to and its colour before the tint.
    std::array<ObjectHandle, kSlots> slots_{};
    std::array<Color, kSlots> slotColors_{};
};

} // namespace pw
