// The tween module: move-to with named options and punch-scale, run by a component on the target.
#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/anim/Easing.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace pw {

using TweenValue = std::variant<float, bool, Vector3, EaseType, std::string, std::function<void()>>;
using TweenOptions = std::map<std::string, TweenValue>;

class Tween {
public:
    // Moves the object to "position" (world, or local with "islocal" = true) over "time" seconds
    // (default 1) after "delay", along "easetype" (default easeOutExpo), on the unscaled clock when
    // "ignoretimescale" is true; "oncomplete" runs at the end. A newer move replaces a running one.
    static void MoveTo(GameObject* target, const TweenOptions& options);
    // Bounces the local scale by amount and back to where it was, over time seconds.
    static void PunchScale(GameObject* target, Vector3 amount, float time);
    // Stops every tween on the object (a punch returns to its resting scale).
    static void Stop(GameObject* target);
    static bool IsTweening(const GameObject* target);
};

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
