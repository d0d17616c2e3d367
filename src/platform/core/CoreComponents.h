// Scene-file registration of the scene graph's own component types.
#pragma once

namespace pw {

// Camera and 2D rigid body.
void registerCoreComponents();

} // namespace pw
