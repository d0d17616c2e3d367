// The engine's component types, registered room by room.
#pragma once

namespace pw {

// Registers every engine component type (once; later calls do nothing). The program's
// registerGameComponents() calls it before the game's folders; the test driver calls it for
// tests that run the engine without the game.
void registerEngineComponents();

} // namespace pw
