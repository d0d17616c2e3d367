// The adapter to the advertising SDK: the game's three advert slots, loaded with the player's
// consent applied, shown on request; rewards go to the game screen, a closed advert reloads.
#pragma once

#include "platform/core/Component.h"
#include "platform/sdk/ads/AdvertisingSdk.h"

#include <memory>
#include <string>

namespace pw {

class AdsManager : public ComponentOf<AdsManager> {
public:
    static constexpr const char* kTypeName = "AdsManager";

    static inline AdsManager* _instance = nullptr;
    static AdsManager* Instance() { return _instance; }

    // The three slots; empty before the first initAds.
    std::shared_ptr<RewardedAd> rewardedAd;
    std::shared_ptr<RewardedAd> bonusAd;
    std::shared_ptr<InterstitialAd> levelAd;
    std::string adUnitIdRewardedVideo;
    std::string adUnitIdAdditionalBonus;
    std::string adUnitIdLevelComplete;

    // Registration: a second live instance destroys its own scene object; then the ad-unit ids.
    void Awake() override;
    void OnDestroy() override;

    // Initialises the SDK and loads all three adverts.
    void initAds(bool consent);
    void CreateAndLoadRewardedAd();
    void CreateAndLoadBonusAd();
    void CreateAndLoadLevelAd();

    // Show the slot's advert when it is loaded; nothing otherwise.
    void showRewardedVideo();
    void showBonusVideo();
    void showLevelVideo();

    // Events of the adverts.
    void HandleRewardedAdLoaded();
    void HandleUserEarnedReward(const AdReward& reward);
    void HandleUserEarnedBonus(const AdReward& reward);
    void HandleRewardedAdClosed();
    void HandleBonusAdClosed();
    void HandleLevelAdClosed();

    // A reward amount as a whole number: to single precision, then to the nearest integer with
    // halves going to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static int rewardAmount(double amount);
    // The request for a load now: without the player's consent it asks for non-personalised
    // adverts and restricted data processing.
    static AdRequest buildRequest();
    // Whether the rewarded video (the one that pays coins) is loaded and can be shown.
    bool rewardedVideoLoaded() const;

};

} // namespace pw
