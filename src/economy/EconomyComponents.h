// Scene-file registration of the economy's component type.
#pragma once

namespace pw {

// The store's hint card.
void registerEconomyComponents();

} // namespace pw
