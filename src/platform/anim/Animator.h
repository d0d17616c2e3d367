// Plays named animations on its object when a trigger fires, and tells listeners when a state is left.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

#include <map>
#include <string>

namespace pw {

// Components on the animated object that want to know when an animation state has been left.
class IAnimationStateListener {
public:
    virtual ~IAnimationStateListener() = default;
    virtual void OnStateExit(const std::string& state) = 0;
};

class Animator : public ComponentOf<Animator> {
public:
    static constexpr const char* kTypeName = "Animator";

    Animator() = default;
    // A copy has the clips but plays nothing yet.
    Animator(const Animator& o)
        : ComponentOf(o), clips(o.clips), updateOnUnscaledTime(o.updateOnUnscaledTime), playOnEnable(o.playOnEnable) {}

    std::map<std::string, AnimationClip> clips;  // by trigger name
    bool updateOnUnscaledTime = false;
    std::string playOnEnable;  // a trigger fired whenever the object becomes active (may be empty)

    // Starts the trigger's animation from its beginning; the running one is left (and reported).
    // While still (a player who asked for less motion), clips move nothing: their scale, position
    // and rotation stand in the final pose at once; fades, colours and the clips' times are kept.
    static void setStill(bool still) { still_ = still; }
    static bool still() { return still_; }
    void SetTrigger(const std::string& trigger);
    bool isPlaying() const { return !state_.empty() && elapsed_ < clip_->duration; }
    // Jumps the running animation to its end.
    void finish();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void applyAt(float t);
    void leaveState();

    std::string state_;
    const AnimationClip* clip_ = nullptr;
    static inline bool still_ = false;
    float elapsed_ = 0.0f;
    Vector2 restPosition_;
    bool finishedReported_ = false;
};

} // namespace pw
