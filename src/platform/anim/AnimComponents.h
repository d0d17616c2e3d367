// Scene-file registration of the animation component types.
#pragma once

namespace pw {

// Animator (clips by trigger name), particle system, tween runner.
void registerAnimComponents();

} // namespace pw
