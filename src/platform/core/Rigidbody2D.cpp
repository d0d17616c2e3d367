// Explicit Euler integration of the body's motion.
#include "platform/core/Rigidbody2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace pw {

void Rigidbody2D::Update() {
    float dt = Time::deltaTime();
    velocity.y -= 9.81f * gravityScale * dt;
    Vector3 p = gameObject()->localPosition();
    gameObject()->setLocalPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

} // namespace pw
