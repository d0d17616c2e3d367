// Animator playback: samples the running clip every frame onto the object and its graphic.
#include "platform/anim/Animator.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace pw {

// Plays one clip at a time: a trigger selects it and poses the object at once, then each frame
// advances the clock and writes the sampled tracks. Position tracks are offsets from a remembered
// rest position, while scale, rotation, alpha and colour replace the current values. The running
// clip is a pointer into the clips map, so its entry must not be erased while in use.
void Animator::Awake() { restPosition_ = gameObject()->anchoredPosition; }

void Animator::OnEnable() {
    if (!playOnEnable.empty()) SetTrigger(playOnEnable);
}

void Animator::SetTrigger(const std::string& trigger) {
    auto it = clips.find(trigger);
    if (it == clips.end()) {
        Log::info("animator on " + gameObject()->name() + " has no animation \"" + trigger + "\"");
        return;
    }
    if (!state_.empty()) leaveState();
    // Read again only before the first clip, to pick up moves made since Awake. Later the position
    // may already contain an offset: after a clip ending 50 up, a new reading would add those 50
    // to the next one.
    if (!clip_) restPosition_ = gameObject()->anchoredPosition;
    state_ = trigger;
    clip_ = &it->second;
    elapsed_ = 0.0f;
    finishedReported_ = false;
    applyAt(0.0f);
}

void Animator::finish() {
    if (!clip_) return;
    // Only the pose jumps here; the next Update sees the end reached and tells the listeners.
    elapsed_ = clip_->duration;
    applyAt(elapsed_);
}

void Animator::leaveState() {
    // The copy keeps the name steady for all listeners even if one calls SetTrigger, which
    // overwrites state_.
    std::string left = state_;
    for (auto* l : gameObject()->GetComponents<IAnimationStateListener>()) l->OnStateExit(left);
}

void Animator::Update() {
    if (!clip_) return;
    float before = elapsed_;
    elapsed_ += updateOnUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A step from 0.48 to 0.51 in a 0.5 second clip is cut to 0.5, so the final pose is exact.
    // Once the end is reported nothing more is written, and other code may move the object.
    if (before < clip_->duration || !finishedReported_) applyAt(std::min(elapsed_, clip_->duration));
    if (elapsed_ >= clip_->duration && !finishedReported_) {
        // A finished animation leaves its state; the object keeps the final pose.
        finishedReported_ = true;
        // Comes after the flag is set, because a listener may call SetTrigger, which resets the
        // flag for the new clip.
        leaveState();
    }
}

void Animator::applyAt(float t) {
    for (auto& track : clip_->tracks) {
        // Still: what moves (scale, position, rotation) stands in its final pose from the start;
        // fades and colours play, and the clip takes its time as before.
        const bool moves = track.property == AnimationTrack::Property::Scale ||
                           track.property == AnimationTrack::Property::Position ||
                           track.property == AnimationTrack::Property::Rotation;
        auto v = track.sample(still_ && moves ? clip_->duration : t, clip_->ease);
        switch (track.property) {
        case AnimationTrack::Property::Scale: gameObject()->setLocalScale({v[0], v[1], v[2]}); break;
        case AnimationTrack::Property::Position: gameObject()->anchoredPosition = restPosition_ + Vector2{v[0], v[1]}; break;
        case AnimationTrack::Property::Rotation: gameObject()->setLocalRotation(Quaternion::Euler(0, 0, v[0])); break;
        case AnimationTrack::Property::Alpha:
            if (auto* g = GetComponent<CanvasGroup>()) g->alpha = v[0];
            else if (auto* gr = GetComponent<Graphic>()) gr->color.a = v[0];
            break;
        case AnimationTrack::Property::Color:
            if (auto* gr = GetComponent<Graphic>()) gr->color = {v[0], v[1], v[2], v[3]};
            break;
        }
    }
}

} // namespace pw
