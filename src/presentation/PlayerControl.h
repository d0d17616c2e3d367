// An input test body: moves its 2D body to the right and throws it upward at each press.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class Rigidbody2D;

class PlayerControl : public ComponentOf<PlayerControl> {
public:
    static constexpr const char* kTypeName = "PlayerControl";
    static constexpr float kSpeed = 3.0f;  // units per second to the right
    static constexpr float kJump = 5.0f;   // units per second upward at a press

    Rigidbody2D* rb = nullptr;

    void Start() override;
    void Update() override;
};

} // namespace pw
