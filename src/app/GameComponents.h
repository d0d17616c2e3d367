// The one place that registers every component type the scenes can name.
#pragma once

namespace pw {

// The engine's types, the showcase scene's, then each game folder's (once; later calls do nothing).
void registerGameComponents();

} // namespace pw
