// Registers every component type the game's scenes may use: the engine's and the game's own.
#pragma once

namespace pw {

void registerGameComponents();

} // namespace pw
