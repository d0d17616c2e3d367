// The steps the coin reward effects share: the burst copy, the glow's pause and restart, and the
// flight of one coin item.
#pragma once

#include "platform/anim/Easing.h"
#include "platform/base/Vector3.h"

namespace pw {

class GameObject;

// Copies the burst template at origin's world position with no rotation, as a child of origin
// (local scale reset to 1 when asked), and removes the copy once the first particle emitter on it
// or on one of its direct children has finished. Returns the copy.
GameObject* spawnBurst(GameObject& burstTemplate, GameObject& origin, bool resetScale);
// Plays or stops the particle emitter on the glow and those on its direct children.
void setGlowPlaying(GameObject& glow, bool playing);
// Copies the coin template at `start` as a child of origin and moves it to the destination's world
// position plus offset over `time` seconds of real time; the copy goes after time + 1 seconds.
GameObject* launchCoin(GameObject& coinTemplate, GameObject& origin, Vector3 start, const GameObject& destination,
                       Vector3 offset, EaseType ease, float time);

} // namespace pw
