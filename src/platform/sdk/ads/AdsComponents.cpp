// Registers the advertising SDK's component types: the house advert's overlay.
#include "platform/sdk/ads/AdsComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/sdk/ads/HouseAdvertOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pw {

// Adds HouseAdvertOverlay to the shared component registry, tying a text name to each of its
// member pointers and to close(). Scene files reach the overlay's objects and bind its close
// button through these names, so a renamed string must be changed in the scenes too.
void registerAdsComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<HouseAdvertOverlay>()
        .field("pages", &HouseAdvertOverlay::pages)
        .field("countdownText", &HouseAdvertOverlay::countdownText)
        .field("countdownBadge", &HouseAdvertOverlay::countdownBadge)
        .field("closeButton", &HouseAdvertOverlay::closeButton)
        .field("rewardPending", &HouseAdvertOverlay::rewardPending)
        .field("rewardEarned", &HouseAdvertOverlay::rewardEarned)
        .field("interstitialCaption", &HouseAdvertOverlay::interstitialCaption)
        .op("close", &HouseAdvertOverlay::close);
}

} // namespace pw
