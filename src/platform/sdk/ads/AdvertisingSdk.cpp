// The installed advertising SDK.
#include "platform/sdk/ads/AdvertisingSdk.h"

#include "platform/sdk/ads/HouseAdNetwork.h"

namespace pw {

namespace {
// Holds the one SDK in a function-local static that starts empty; current() fills an empty slot
// with a default HouseAdNetwork, and install() overwrites the slot, so nullptr brings the default
// back.
std::shared_ptr<AdvertisingSdk>& installed() {
    static std::shared_ptr<AdvertisingSdk> sdk;
    return sdk;
}
} // namespace

AdvertisingSdk& AdvertisingSdk::current() {
    auto& sdk = installed();
    if (!sdk) sdk = std::make_shared<HouseAdNetwork>();
    return *sdk;
}

void AdvertisingSdk::install(std::shared_ptr<AdvertisingSdk> sdk) { installed() = std::move(sdk); }

} // namespace pw
