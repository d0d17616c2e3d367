// Scene-file registration of the game state's component type.
#pragma once

namespace pw {

// The game state store, GameGlobalManger.
void registerStateComponents();

} // namespace pw
