// The tween module: move-to with named options and punch-scale, run by a component on the target.
#pragma once

#include "platform/anim/Easing.h"
#include "platform/base/Vector3.h"
#include "platform/core/GameObject.h"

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

} // namespace pw
