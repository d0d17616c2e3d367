// The demo's reactions to taps and drops, the banner routine and the demo's component types.
#include "platform/demo/EngineDemo.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Time.h"
#include "platform/demo/DemoTarget.h"
#include "platform/demo/DemoToken.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace pw {

void EngineDemo::onButton() {
    ++taps_;
    if (tapsLabel) tapsLabel->text = "Taps: " + std::to_string(taps_);
    if (button) {
        Tween::PunchScale(button, punchAmount, punchSeconds);
        if (burst && burst->gameObject()) {
            Vector3 at = button->position();
            burst->gameObject()->setPosition({at.x, at.y, burst->gameObject()->position().z});
        }
    }
    if (burst) burst->Play();
    // A tap while the banner shows starts it over from where its fade is.
    StopAllCoroutines();
    StartCoroutine(celebrate());
}

Routine EngineDemo::celebrate() {
    // Kept over the frames of the fade by handle: the routine ends if the banner goes before it.
    const Handle<CanvasGroup> group = banner;
    if (!group || !group.get()->gameObject()) co_return;
    group.get()->gameObject()->SetActive(true);
    float fade = std::max(0.01f, fadeSeconds);
    for (CanvasGroup* g = group.get(); g && g->alpha < 1.0f; g = group.get()) {
        g->alpha = std::min(1.0f, g->alpha + Time::deltaTime() / fade);
        co_await WaitForFrame{};
    }
    co_await WaitForSeconds{holdSeconds};
    for (CanvasGroup* g = group.get(); g && g->alpha > 0.0f; g = group.get()) {
        g->alpha = std::max(0.0f, g->alpha - Time::deltaTime() / fade);
        co_await WaitForFrame{};
    }
    if (CanvasGroup* g = group.get()) g->gameObject()->SetActive(false);
}

void EngineDemo::onDropped(GameObject* target) {
    auto* zone = target ? target->GetComponent<DemoTarget>() : nullptr;
    GameObject* token = zone ? zone->lastToken() : nullptr;
    if (!token) {
        Log::info("demo: a drop arrived without a token on " + (target ? target->name() : std::string("nothing")));
        return;
    }
    ++drops_;
    if (statusLabel) {
        statusLabel->text = token->name() + " landed on " + target->name();
        // Shown for a while, then faded; the label's animation clears it when it ends.
        if (auto* fade = statusLabel->GetComponent<Animator>()) fade->SetTrigger("Shown");
    }
    // The token glides to the zone's centre and becomes part of the zone there.
    Vector3 c[4];
    target->worldCorners(c);
    Vector3 centre = (c[0] + c[2]) * 0.5f;
    centre.z = token->position().z;
    if (auto* t = token->GetComponent<DemoToken>()) t->glideInto(target, centre, moveSeconds, EaseType::easeOutBack);
}

} // namespace pw
