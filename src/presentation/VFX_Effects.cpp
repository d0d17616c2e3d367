// The reward effect: burst, glow pause, coin flights launched one every `rate` seconds, count-up (with
// less motion: the reward shown at once, fading in).
#include "presentation/VFX_Effects.h"

#include "platform/anim/Tween.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "play/Manager.h"
#include "presentation/RewardFlight.h"
#include "state/GameGlobalManger.h"
#include "state/PlayerComfort.h"
#include "state/saturatingAdd.h"

#include <algorithm>

namespace pw {

// Runs one coin reward: SpawnClickedVFX takes the starting total, then FromTo launches the coins,
// and each launch starts its own NumberIncrease, timed to end as that coin lands. These coroutines
// overlap and share initialQuantity, nextPunch and stepsToCome_. SpawnClickedVFX has to come
// first, or the count-up continues from an old total.
void VFX_Effects::SpawnClickedVFX() {
    if (Manager* m = Manager::Instance()) initialQuantity = m->getCurrencyText();
    if (clickedVFX && origin) spawnBurst(*clickedVFX, *origin, true);
    if (glowVFX) setGlowPlaying(*glowVFX, false);
}

void VFX_Effects::FromTo() {
    if (UIvfx) StartCoroutine(FromToCo());
}

Routine VFX_Effects::FromToCo() {
    const float coins = amount;
    for (int i = 0; static_cast<float>(i) < coins; ++i) ++stepsToCome_;
    if (PlayerComfort::lessMotion()) {
        // Less motion: no coin flies; the counter shows the whole reward at once, fading in.
        int count = 0;
        for (int i = 0; static_cast<float>(i) < coins; ++i) ++count;
        initialQuantity = saturatingAdd(initialQuantity, count);
        stepsToCome_ = std::max(0, stepsToCome_ - count);
        showStep();
        if (Manager* m = Manager::Instance(); m && count > 0) m->playSoundCoin();
        if (text && count > 0) StartCoroutine(FadeIn(text));
        if (glowVFX) setGlowPlaying(*glowVFX, true);
        co_return;
    }
    for (int i = 0; static_cast<float>(i) < coins; ++i) {
        StartCoroutine(NumberIncrease(1, time));
        const float dx = Random::Range(-300.0f, 300.0f);
        const float dy = Random::Range(-25.0f, 25.0f);
        if (UIvfx && origin && destination) {
            Vector3 start = origin->position();
            start.x += dx;
            start.y += dy;
            launchCoin(*UIvfx, *origin, start, *destination, offset, easeType, time);
        }
        co_await WaitForSeconds{rate};
    }
    if (glowVFX) setGlowPlaying(*glowVFX, true);
}

Routine VFX_Effects::NumberIncrease(int quantity, float delay) {
    co_await WaitForSeconds{delay};
    // Only the bounce and sound are throttled; the total below rises for every coin.
    if (Time::time() >= nextPunch) {
        nextPunch = Time::time() + 0.2f;
        if (icon) Tween::PunchScale(icon, {0.55f, 0.55f, 0.0f}, 0.2f);
        if (textObject) Tween::PunchScale(textObject, {0.25f, 0.25f, 0.0f}, 0.2f);
        if (Manager* m = Manager::Instance()) m->playSoundCoin();
    }
    initialQuantity = saturatingAdd(initialQuantity, quantity);
    stepsToCome_ = std::max(0, stepsToCome_ - 1);
    showStep();
}

Routine VFX_Effects::FadeIn(Text* label) {
    ObjectHandle held = label->gameObject();
    const float full = label->color.a;
    for (float t = 0.0f; t < PlayerComfort::kFadeSeconds; t += Time::deltaTime()) {
        if (!held.get()) co_return;
        label->color.a = full * (0.3f + 0.7f * t / PlayerComfort::kFadeSeconds);
        co_await WaitForFrame{};
    }
    if (held.get()) label->color.a = full;
}

void VFX_Effects::showStep() {
    if (!text) return;
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) {
        text->text = std::to_string(initialQuantity);
        return;
    }
    // A hint bought, the store opened or the next level begun during the count-up has refreshed
    // the counter: the count-up goes on from there, and it never shows coins the player has not.
    const int held = store->heldCoins();
    Manager* m = Manager::Instance();
    const int shownNow = m ? m->getCurrencyText() : initialQuantity;
    // With a total of 103, a label at 101 and 105 held, 103 is shown. If a purchase cuts both
    // label and holdings to 60, 60 is shown.
    const int shown = stepsToCome_ == 0 ? held : std::min(std::max(initialQuantity, shownNow), held);
    text->text = std::to_string(shown);
}

// Counts its step at once, so a flight landing during the delay is not taken for the last.
void VFX_Effects::NumberIncreaseCaller(int quantity, float delay) {
    ++stepsToCome_;
    StartCoroutine(NumberIncrease(quantity, delay));
}

} // namespace pw
