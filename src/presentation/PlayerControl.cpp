// Every frame: a steady horizontal speed, and an upward throw when the primary button goes down.
#include "presentation/PlayerControl.h"

#include "platform/core/Device.h"
#include "platform/core/Rigidbody2D.h"

namespace pw {

void PlayerControl::Start() { rb = GetComponent<Rigidbody2D>(); }

void PlayerControl::Update() {
    if (!rb) return;
    rb->velocity = {kSpeed, rb->velocity.y};
    if (Device::primaryButtonDownThisFrame()) rb->velocity = {rb->velocity.x, kJump};
}

} // namespace pw
