// Registers the economy's component types and the store and menu operations of the game screen.
#pragma once

namespace pw {

void registerEconomyComponents();

} // namespace pw
