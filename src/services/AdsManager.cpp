// The advertising adapter: slots, requests with the consent extras, the event handlers.
#include "services/AdsManager.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/sdk/ads/HouseAdNetwork.h"
#include "play/Manager.h"
#include "services/privacyManager.h"
#include "state/GameGlobalManger.h"

#include <climits>
#include <cmath>

namespace pw {

namespace {

// Finds the game screen for an advert event. On null the callers do nothing more, so a reward
// arriving without a game screen is logged and not passed on.
Manager* manager(const char* handler) {
    Manager* m = Manager::Instance();
    if (!m) Log::info(std::string(handler) + ": no game screen to hand the advert event to");
    return m;
}

} // namespace

void AdsManager::Awake() {
    // The first instance keeps the registration; a later one only asks for its own object's
    // removal and still runs the rest of this method.
    if (_instance && _instance != this) {
        if (Engine* e = gameObject()->engine()) e->Destroy(gameObject());
    } else {
        _instance = this;
    }
    adUnitIdRewardedVideo = HouseAdNetwork::kUnitRewardedCoins;
    adUnitIdAdditionalBonus = HouseAdNetwork::kUnitRewardedBonus;
    adUnitIdLevelComplete = HouseAdNetwork::kUnitLevelComplete;
    if (Device::isEditor()) {
        adUnitIdRewardedVideo = HouseAdNetwork::kTestUnit;
        adUnitIdAdditionalBonus = HouseAdNetwork::kTestUnit;
        adUnitIdLevelComplete = HouseAdNetwork::kTestUnit;
    }
}

void AdsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the registration of the instance that stays.
    if (_instance == this) _instance = nullptr;
    // Events of adverts still loading or on screen reach nobody once the slots are dropped.
    rewardedAd.reset();
    bonusAd.reset();
    levelAd.reset();
}

// The ad-unit ids from Awake must be set before this runs. The consent argument goes to the
// mediated networks only, ahead of the first loads; the requests themselves read the consent from
// privacyManager.
void AdsManager::initAds(bool consent) {
    AdvertisingSdk& sdk = AdvertisingSdk::current();
    sdk.Initialize([] {});
    sdk.SetMediatedConsent(consent);
    CreateAndLoadRewardedAd();
    CreateAndLoadBonusAd();
    CreateAndLoadLevelAd();
    Log::info(std::string("ads loaded, consent: ") + (consent ? "true" : "false"));
}

AdRequest AdsManager::buildRequest() {
    AdRequest request;
    if (!privacyManager::hasConsent()) request.AddExtra("npa", "1").AddExtra("rdp", "1");
    return request;
}

// Replaces whatever the slot held with a new advert, which is how a used one is renewed. The
// handlers are subscribed before LoadAd, so that an early loaded event is not missed.
void AdsManager::CreateAndLoadRewardedAd() {
    rewardedAd = AdvertisingSdk::current().CreateRewardedAd(adUnitIdRewardedVideo);
    rewardedAd->OnAdLoaded.subscribe([this] { HandleRewardedAdLoaded(); });
    rewardedAd->OnUserEarnedReward.subscribe([this](const AdReward& r) { HandleUserEarnedReward(r); });
    rewardedAd->OnAdClosed.subscribe([this] { HandleRewardedAdClosed(); });
    rewardedAd->LoadAd(buildRequest());
}

void AdsManager::CreateAndLoadBonusAd() {
    bonusAd = AdvertisingSdk::current().CreateRewardedAd(adUnitIdAdditionalBonus);
    bonusAd->OnUserEarnedReward.subscribe([this](const AdReward& r) { HandleUserEarnedBonus(r); });
    bonusAd->OnAdClosed.subscribe([this] { HandleBonusAdClosed(); });
    bonusAd->LoadAd(buildRequest());
}

// An interstitial pays nothing, so closing is the only event handled, and it leads to the next
// load.
void AdsManager::CreateAndLoadLevelAd() {
    levelAd = AdvertisingSdk::current().CreateInterstitialAd(adUnitIdLevelComplete);
    levelAd->OnAdClosed.subscribe([this] { HandleLevelAdClosed(); });
    levelAd->LoadAd(buildRequest());
}

void AdsManager::showRewardedVideo() {
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void AdsManager::showBonusVideo() {
    if (bonusAd && bonusAd->IsLoaded()) bonusAd->Show();
}

void AdsManager::showLevelVideo() {
    if (levelAd && levelAd->IsLoaded()) levelAd->Show();
}

// Also false while the slot is empty, before the first initAds.
bool AdsManager::rewardedVideoLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdsManager::HandleRewardedAdLoaded() {
    Log::info("rewarded video loaded");
    if (Manager* m = manager("HandleRewardedAdLoaded")) m->updateInteractableStatusStore();
}

void AdsManager::HandleUserEarnedReward(const AdReward& reward) {
    if (Manager* m = manager("HandleUserEarnedReward")) m->HandleShowRewardedResult(rewardAmount(reward.amount));
}

void AdsManager::HandleUserEarnedBonus(const AdReward& reward) {
    if (Manager* m = manager("HandleUserEarnedBonus")) m->HandleShowBonusAd(rewardAmount(reward.amount));
}

// The new advert has to be in the slot before the store is refreshed, because rewardedVideoLoaded
// asks whichever advert rewardedAd holds.
void AdsManager::HandleRewardedAdClosed() {
    CreateAndLoadRewardedAd();
    // The shown video is used up and its successor is still loading: the store's video button
    // goes back to not interactable until the loaded event.
    if (Manager* m = Manager::Instance()) m->updateInteractableStatusStore();
}
void AdsManager::HandleBonusAdClosed() { CreateAndLoadBonusAd(); }
void AdsManager::HandleLevelAdClosed() { CreateAndLoadLevelAd(); }

// Turns the SDK's double into an int without an out-of-range cast: 3e9 gives INT_MAX, while NaN
// and infinities give 0.
int AdsManager::rewardAmount(double amount) {
    const float f = static_cast<float>(amount);
    // Tested after narrowing, so a double too large for a float, such as 1e39, also gives 0 and
    // not INT_MAX.
    if (!std::isfinite(f)) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    const float r = std::nearbyint(f);
    // INT_MAX as a float rounds up to 2147483648, one past the int range, hence >= here. The next
    // float below is 2147483520, which fits.
    if (r >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

} // namespace pw
