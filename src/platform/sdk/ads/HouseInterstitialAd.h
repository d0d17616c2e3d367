// An interstitial advert of the house network: shown once, then closed.
#pragma once

#include "platform/sdk/ads/HouseAdNetwork.h"
#include "platform/sdk/ads/HouseAdvert.h"
#include "platform/sdk/ads/InterstitialAd.h"

#include <memory>
#include <string>

namespace pw {

// Fits HouseAdvert to the InterstitialAd interface, passing a weak pointer to itself so that
// events stop once the object is gone. It must therefore be owned by a shared_ptr: otherwise
// weak_from_this() is empty and no load ever completes.
class HouseInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitialAd> {
public:
    HouseInterstitialAd(HouseAdNetwork& network, const std::string& adUnitId) : advert_(network, adUnitId, false) {}
    const std::string& adUnitId() const override { return advert_.adUnitId(); }
    // No event announces the load; callers poll IsLoaded().
    void LoadAd(const AdRequest& request) override { advert_.load(request, weak_from_this(), [] {}); }
    bool IsLoaded() const override { return advert_.loaded(); }
    void Show() override { advert_.show(weak_from_this(), {}, [this] { OnAdClosed.invoke(); }); }

private:
    HouseAdvert advert_;
};

} // namespace pw
