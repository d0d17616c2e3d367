// The advertising SDK as the game sees it: initialisation, the mediated network's consent flag and
// the factories of rewarded and interstitial advert objects.
#pragma once

#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/RewardedAd.h"

#include <functional>
#include <memory>
#include <string>

namespace pw {

class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;

    // Initialises the SDK; onComplete runs on the main thread when it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // The GDPR consent flag of the second advert network that the SDK mediates.
    virtual void SetMediatedConsent(bool consent) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;

    // The SDK the game uses: the one installed, or else a house-advert network with its defaults.
    static AdvertisingSdk& current();
    // Installs the SDK (the program at start, tests); nullptr goes back to the default.
    static void install(std::shared_ptr<AdvertisingSdk> sdk);
};

} // namespace pw
