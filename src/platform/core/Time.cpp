// Advances the game clock by one frame.
#include "platform/core/Time.h"

namespace pw {

void Time::advance(float unscaledSeconds) {
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledSeconds;
    ++frameCount_;
}

void Time::reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    time_ = unscaledTime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
}

} // namespace pw
