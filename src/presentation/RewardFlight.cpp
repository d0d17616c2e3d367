// Burst, glow and coin flight of the reward effects.
#include "presentation/RewardFlight.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/base/Quaternion.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace pw {

namespace {
// Creates the short-lived copies behind the coin effects and schedules their removal at once, so
// callers need not keep the returned pointers. Copies become children of origin, whose engine also
// does the work; an origin without an engine yields null. A burst's lifetime comes from its
// emitters: one that emits for 1 second with particles living up to 0.5 takes 1.5 seconds to die
// out.
float emitterLife(const ParticleSystem& p) { return p.duration + p.startLifetimeMax; }
} // namespace

GameObject* spawnBurst(GameObject& burstTemplate, GameObject& origin, bool resetScale) {
    Engine* engine = origin.engine();
    if (!engine) return nullptr;
    GameObject* copy = engine->Instantiate(burstTemplate, origin.position(), &origin);
    copy->setRotation(Quaternion::identity());
    if (resetScale) copy->setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* own = copy->GetComponent<ParticleSystem>()) engine->Destroy(copy, emitterLife(*own));
    // The search stops at the first direct child with an emitter. A copy with no emitter here or
    // on itself gets no scheduled removal.
    for (int i = 0; i < copy->childCount(); ++i) {
        if (auto* child = copy->GetChild(i)->GetComponent<ParticleSystem>()) {
            // With both removals scheduled, the shorter delay wins.
            engine->Destroy(copy, emitterLife(*child));
            break;
        }
    }
    return copy;
}

void setGlowPlaying(GameObject& glow, bool playing) {
    auto apply = [playing](GameObject& o) {
        if (auto* p = o.GetComponent<ParticleSystem>()) playing ? p->Play() : p->Stop();
    };
    apply(glow);
    for (int i = 0; i < glow.childCount(); ++i) apply(*glow.GetChild(i));
}

GameObject* launchCoin(GameObject& coinTemplate, GameObject& origin, Vector3 start, const GameObject& destination,
                       Vector3 offset, EaseType ease, float time) {
    Engine* engine = origin.engine();
    if (!engine) return nullptr;
    GameObject* coin = engine->Instantiate(coinTemplate, start, &origin);
    coin->setRotation(Quaternion::identity());
    // The target is worked out once at launch, so a destination that moves later is not followed.
    Tween::MoveTo(coin, {{"position", destination.position() + offset},
                         {"easetype", ease},
                         {"ignoretimescale", true},
                         {"time", time}});
    // The extra second keeps the coin alive until its tween has finished.
    engine->Destroy(coin, time + 1.0f);
    return coin;
}

} // namespace pw
