// The wrong-answer reaction: the row swings sideways (not with less motion) and its slots flash red,
// then all is as before.
#include "play/WrongAnswerShake.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "play/DisplaySelectedText.h"
#include "play/Manager.h"
#include "play/selectedButtonClicked.h"
#include "state/PlayerComfort.h"

#include <cmath>
#include <numbers>

namespace pw {

// Swings the row and tints its slots for a set time, then puts both back. Play() records the
// position and the slot colours, Update() advances the time, and apply() works out the look of
// that moment from the recorded values, so errors do not add up from frame to frame. finish()
// applies the end of both curves, where they are 0; disabling or destroying the component goes the
// same way.
float wrongAnswerShakeOffset(float t, float duration, float amplitude, float cycles) {
    if (t <= 0.0f || duration <= 0.0f || t >= duration) return 0.0f;
    float progress = t / duration;
    // With duration 0.45, amplitude 12 and 3 cycles, t = 0.0375 is progress 1/12: the sine is 1
    // and the offset 12 * 11/12 = 11.
    return amplitude * (1.0f - progress) * std::sin(2.0f * std::numbers::pi_v<float> * cycles * progress);
}

float wrongAnswerTintWeight(float t, float duration) {
    if (t < 0.0f || duration <= 0.0f || t >= duration) return 0.0f;
    float hold = 0.6f * duration;
    if (t <= hold) return 1.0f;
    // With duration 0.45 the hold ends at 0.27, so t = 0.36 gives 0.5.
    return 1.0f - (t - hold) / (duration - hold);
}

namespace {
Image* backgroundOf(GameObject* slot) {
    auto* s = slot ? slot->GetComponent<selectedButtonClicked>() : nullptr;
    return s && s->background && s->background->enabled() ? s->background : nullptr;
}
} // namespace

void WrongAnswerShake::Play() {
    DisplaySelectedText* row = GetComponent<DisplaySelectedText>();
    // A restart during a shake keeps the first record; reading again would take the shifted place
    // and the red for the originals.
    if (!playing_) {
        basePosition_ = gameObject()->anchoredPosition;
        slots_.fill({});
        if (row) {
            for (int i = 0; i < row->slotCount() && i < kSlots; ++i) {
                GameObject* slot = row->letterVisuals[static_cast<size_t>(i)].get();
                if (Image* bg = backgroundOf(slot)) {
                    slots_[static_cast<size_t>(i)] = slot;
                    slotColors_[static_cast<size_t>(i)] = bg->color;
                }
            }
        }
    }
    playing_ = true;
    time_ = 0.0f;
    apply(0.0f);
    if (Manager* m = Manager::Instance()) m->playSoundError();
}

void WrongAnswerShake::rebase(Vector2 home) {
    // When idle there is nothing to correct, as Play() reads the position itself.
    if (playing_) basePosition_ = home;
}

void WrongAnswerShake::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (time_ >= duration) {
        finish();
        return;
    }
    apply(time_);
}

void WrongAnswerShake::apply(float t) {
    // With less motion the row stands still: its colour and the sound tell of the wrong answer.
    const float offset = PlayerComfort::lessMotion() ? 0.0f : wrongAnswerShakeOffset(t, duration, amplitude, cycles);
    gameObject()->anchoredPosition = {basePosition_.x + offset, basePosition_.y};
    DisplaySelectedText* row = GetComponent<DisplaySelectedText>();
    if (!row) return;
    float w = wrongAnswerTintWeight(t, duration);
    for (size_t i = 0; i < slots_.size(); ++i) {
        GameObject* slot = slots_[i].get();
        // Slots of another level (the row was rebuilt) are not touched.
        if (!slot || row->letterVisuals[i] != slot) continue;
        if (Image* bg = backgroundOf(slot)) bg->color = w >= 1.0f ? tint : Color::Lerp(slotColors_[i], tint, w);
    }
}

void WrongAnswerShake::finish() {
    if (!playing_) return;
    playing_ = false;
    time_ = duration;
    apply(duration);  // offset 0 and tint weight 0: position and colours as they were
    // Emptied only after apply(), which needs the slots to give back their colours.
    slots_.fill({});
}

} // namespace pw
