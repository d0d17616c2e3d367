// A 2D physics body: velocity and gravity move its object every frame.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace pw {

class Rigidbody2D : public ComponentOf<Rigidbody2D> {
public:
    static constexpr const char* kTypeName = "Rigidbody2D";

    Vector2 velocity;          // units per second
    float gravityScale = 1.0f; // multiples of 9.81 units per second²

    void Update() override;
};

} // namespace pw
