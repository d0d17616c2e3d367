// Registers the level-play component types with their scene fields and bindable operations.
#pragma once

namespace pw {

void registerPlayComponents();

} // namespace pw
