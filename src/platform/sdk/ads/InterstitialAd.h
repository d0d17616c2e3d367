// An interstitial advert object of the advertising SDK: created for an ad unit, loaded, shown once.
#pragma once

#include "platform/sdk/ads/AdEvent.h"
#include "platform/sdk/ads/AdRequest.h"

#include <string>

namespace pw {

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual const std::string& adUnitId() const = 0;
    // Starts loading; the advert counts as loaded once the network has filled the request.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded advert; does nothing otherwise.
    virtual void Show() = 0;

    // Reaches its handlers on the main thread.
    AdEvent<> OnAdClosed;
};

} // namespace pw
