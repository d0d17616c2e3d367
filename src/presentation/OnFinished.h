// Clears the label of its object when the animation leaves a state (a label shown only while it plays).
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

#include <string>

namespace pw {

class OnFinished : public ComponentOf<OnFinished>, public IAnimationStateListener {
public:
    static constexpr const char* kTypeName = "OnFinished";
    // The animation state this belongs to; empty: every state of the object's animator.
    std::string state;

    void OnStateExit(const std::string& leftState) override;
};

} // namespace pw
