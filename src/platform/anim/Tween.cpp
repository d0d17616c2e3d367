// The tween module's calls: option parsing into jobs for the target's runner.
#include "platform/anim/Tween.h"

#include "platform/anim/TweenRunner.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace pw {

namespace {
// Translates tween calls into jobs and hands them to a TweenRunner on the target, which does the
// moving in its own Update. Options are looked up by name and type together, so a value of the
// wrong type counts as absent and the job's default stays. Calls with a null target do nothing.
template <class T> const T* option(const TweenOptions& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : std::get_if<T>(&it->second);
}

// One runner per object is reused, because a new job can replace an older one only within the same
// runner.
TweenRunner* runnerFor(GameObject* target) {
    auto* r = target->GetComponent<TweenRunner>();
    return r ? r : target->AddComponent<TweenRunner>();
}
} // namespace

void Tween::MoveTo(GameObject* target, const TweenOptions& options) {
    if (!target) return;
    TweenRunner::Job job;
    job.kind = TweenRunner::Job::Kind::Move;
    if (auto* v = option<bool>(options, "islocal")) job.local = *v;
    // Checked before the runner is touched, so a call without a position leaves a running move
    // alone.
    const Vector3* pos = option<Vector3>(options, "position");
    if (!pos) {
        Log::info("move-to without a \"position\" on " + target->name());
        return;
    }
    job.to = *pos;
    // Negative times become 0, which the runner treats as finished on the job's first active
    // frame.
    if (auto* v = option<float>(options, "time")) job.time = std::max(0.0f, *v);
    if (auto* v = option<float>(options, "delay")) job.delay = std::max(0.0f, *v);
    if (auto* v = option<bool>(options, "ignoretimescale")) job.realtime = *v;
    if (auto* v = option<EaseType>(options, "easetype")) job.ease = *v;
    else if (auto* n = option<std::string>(options, "easetype")) job.ease = Easing::fromName(*n).value_or(EaseType::easeOutExpo);
    if (auto* f = option<std::function<void()>>(options, "oncomplete")) job.onComplete = *f;
    // Drops any earlier move on this object without calling its oncomplete.
    runnerFor(target)->add(std::move(job));
}

void Tween::PunchScale(GameObject* target, Vector3 amount, float time) {
    if (!target) return;
    TweenRunner::Job job;
    job.kind = TweenRunner::Job::Kind::Punch;
    // Holds the amount added to the resting scale, not a target scale as in a move.
    job.to = amount;
    job.time = std::max(0.0f, time);
    job.ease = EaseType::punch;
    runnerFor(target)->add(std::move(job));
}

void Tween::Stop(GameObject* target) {
    // A stopped move stays where it is, and no oncomplete runs.
    if (auto* r = target ? target->GetComponent<TweenRunner>() : nullptr) r->stopAll();
}

bool Tween::IsTweening(const GameObject* target) {
    auto* r = target ? target->GetComponent<TweenRunner>() : nullptr;
    return r && r->busy();
}

} // namespace pw
