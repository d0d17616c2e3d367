// Scene-file registration of the showcase scene's component types.
#pragma once

namespace pw {

// EngineDemo, DemoToken and DemoTarget, for the showcase scene "Demo".
void registerDemoComponents();

} // namespace pw
