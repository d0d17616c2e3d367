// Scene-file registration of the advertising SDK's component types.
#pragma once

namespace pw {

// The house advert's on-screen overlay.
void registerAdsComponents();

} // namespace pw
