// A rewarded advert of the house network: its reward comes from the network's table for its ad unit.
#pragma once

#include "platform/sdk/ads/HouseAdNetwork.h"
#include "platform/sdk/ads/HouseAdvert.h"
#include "platform/sdk/ads/RewardedAd.h"

#include <memory>
#include <string>

namespace pw {

// Fits HouseAdvert to the RewardedAd interface and turns its plain callbacks into the public
// events. The callbacks capture a bare this, which holds because HouseAdvert locks the weak
// pointer before it runs them; the object must be owned by a shared_ptr.
class HouseRewardedAd : public RewardedAd, public std::enable_shared_from_this<HouseRewardedAd> {
public:
    HouseRewardedAd(HouseAdNetwork& network, const std::string& adUnitId)
        : network_(network), advert_(network, adUnitId, true) {}
    const std::string& adUnitId() const override { return advert_.adUnitId(); }
    void LoadAd(const AdRequest& request) override {
        advert_.load(request, weak_from_this(), [this] { OnAdLoaded.invoke(); });
    }
    bool IsLoaded() const override { return advert_.loaded(); }
    void Show() override {
        // Looked up at the show and captured by value, so a later setReward() does not change this
        // showing's reward.
        AdReward reward = network_.rewardFor(adUnitId());
        advert_.show(weak_from_this(), [this, reward] { OnUserEarnedReward.invoke(reward); },
                     [this] { OnAdClosed.invoke(); });
    }

private:
    HouseAdNetwork& network_;
    HouseAdvert advert_;
};

} // namespace pw
