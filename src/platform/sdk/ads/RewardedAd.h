// A rewarded advert object of the advertising SDK: created for an ad unit, loaded, shown once.
#pragma once

#include "platform/sdk/ads/AdEvent.h"
#include "platform/sdk/ads/AdRequest.h"

#include <string>

namespace pw {

// What a watched rewarded advert pays, as the network reports it.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual const std::string& adUnitId() const = 0;
    // Starts loading; OnAdLoaded follows on the main thread when the network fills the request.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded advert; does nothing otherwise.
    virtual void Show() = 0;

    // Every event reaches its handlers on the main thread.
    AdEvent<> OnAdLoaded;
    AdEvent<const AdReward&> OnUserEarnedReward;
    AdEvent<> OnAdClosed;
};

} // namespace pw
