// Scene-file registration of the service adapters' component types.
#pragma once

namespace pw {

// Adverts, analytics and remote configuration, the consent dialogs and the rating prompt.
void registerServicesComponents();

} // namespace pw
