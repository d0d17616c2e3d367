// The tween jobs of one object, moved forward every frame: positions and punched scales.
#pragma once

#include "platform/anim/Easing.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"

#include <functional>
#include <vector>

namespace pw {

// Runs the tweens of one object; added by Tween on first use.
class TweenRunner : public ComponentOf<TweenRunner> {
public:
    static constexpr const char* kTypeName = "TweenRunner";

    struct Job {
        enum class Kind { Move, Punch } kind = Kind::Move;
        Vector3 from, to;
        float time = 1.0f, delay = 0.0f, elapsed = 0.0f;
        EaseType ease = EaseType::easeOutExpo;
        bool realtime = false, local = false, started = false;
        std::function<void()> onComplete;
    };

    void add(Job job);
    void stopAll();
    bool busy() const { return !jobs_.empty(); }
    void Update() override;

private:
    void apply(Job& job, float progress);
    std::vector<Job> jobs_;
};

} // namespace pw
