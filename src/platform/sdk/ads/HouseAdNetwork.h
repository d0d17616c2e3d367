// The house-advert network: adverts of the game's own, loaded after a short delay on the main
// thread and shown full screen by the scene's HouseAdvertOverlay.
#pragma once

#include "platform/sdk/ads/AdvertisingSdk.h"

#include <map>
#include <memory>
#include <string>

namespace pw {

struct HouseAdOptions {
    float fill = 1.0f;        // share of loads that are filled, 0..1
    float loadDelay = 0.5f;   // seconds from a load to its completion

    // "fill=1,delay=0.5" (either key may be left out); false with a message on bad text.
    static bool parse(const std::string& text, HouseAdOptions& out, std::string& error);
};

class HouseAdNetwork : public AdvertisingSdk {
public:
    // The game's ad units on this network, and the network's public test unit.
    static constexpr const char* kUnitRewardedCoins = "house-rewarded-coins";
    static constexpr const char* kUnitRewardedBonus = "house-rewarded-bonus";
    static constexpr const char* kUnitLevelComplete = "house-level-complete";
    static constexpr const char* kTestUnit = "house-test-unit";
    // Countdowns of the shown adverts, in seconds.
    static constexpr int kRewardedSeconds = 5;
    static constexpr int kInterstitialSeconds = 3;

    explicit HouseAdNetwork(HouseAdOptions options = {});

    void Initialize(std::function<void()> onComplete) override;
    void SetMediatedConsent(bool consent) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;

    HouseAdOptions& options() { return options_; }
    bool initialized() const { return initialized_; }
    bool mediatedConsent() const { return mediatedConsent_; }
    // What a rewarded ad unit pays; units without an entry pay one "Reward".
    void setReward(const std::string& adUnitId, AdReward reward) { rewards_[adUnitId] = std::move(reward); }
    AdReward rewardFor(const std::string& adUnitId) const;

    // Internal to the network's advert objects: whether the next load is filled, and a task run
    // on the main thread after the delay.
    bool nextLoadFilled();
    static void postToMainThread(std::function<void()> task, float delaySeconds);

private:
    HouseAdOptions options_;
    bool initialized_ = false;
    bool mediatedConsent_ = false;
    double fillCredit_ = 0.5;  // spreads filled loads evenly: a fill of 0.5 fills every other load
    std::map<std::string, AdReward> rewards_;
};

} // namespace pw
