// The game side of the adverts: the interstitial gate at a level completion, the two rewarded
// requests with their analytics, and what a watched advert pays.
#include "economy/BonusMath.h"
#include "platform/base/Log.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "play/Manager.h"
#include "presentation/VFX_Effects.h"
#include "services/AdsManager.h"
#include "services/ServicesManager.h"
#include "services/privacyManager.h"
#include "state/GameGlobalManger.h"
#include "state/saturatingAdd.h"

namespace pw {

namespace {

// The analytics of a rewarded request, recorded whether or not an advert was shown.
void reportRewardedRequest(const char* event, void (ServicesManager::*report)(int)) {
    if (!privacyManager::hasConsent()) return;
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    if (ServicesManager* services = ServicesManager::instance()) (services->*report)(store->combinedLevel);
    AnalyticsService::CustomEvent(event, {{"combinedLevel", store->combinedLevel}, {"currency", store->currency}});
}

const char* kRewardLine = "Video completed - Offer a reward to the player";

} // namespace

// Returns true only when an advert was started, so the caller can go on at once after false. With
// 3 levels wanted, 2 ends here and 3 goes on to the loaded check. The level count is not reset
// here.
bool Manager::ShowAdVideo(int currentLevels, int wantedLevels) {
    Log::info("ShowAdVideo " + std::to_string(currentLevels) + "/" + std::to_string(wantedLevels));
    if (currentLevels < wantedLevels) return false;
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->levelAd && ads->levelAd->IsLoaded()) {
        ads->showLevelVideo();
        return true;
    }
    Log::info("ShowAdVideo no video ready");
    return false;
}

void Manager::ShowRewardedVideo() {
    if (AdsManager* ads = AdsManager::Instance()) ads->showRewardedVideo();
    reportRewardedRequest("ShowRewardedVideo", &ServicesManager::ShowRewardedVideo);
}

void Manager::ShowIncreaseBonusAd() {
    if (AdsManager* ads = AdsManager::Instance()) ads->showBonusVideo();
    reportRewardedRequest("ShowRewardedBonus", &ServicesManager::ShowRewardedBonus);
}

void Manager::HandleShowRewardedResult(int reward) {
    Log::info(kRewardLine);
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    // Coins are added and saved before the effect is looked up, so a missing canvas or effect does
    // not cost the player the reward.
    store->currency = saturatingAdd(store->currency, reward);
    store->Save();
    if (auto* vfx = levelCompleteCanvas ? levelCompleteCanvas->GetComponent<VFX_Effects>() : nullptr) {
        vfx->amount = static_cast<float>(GameGlobalManger::adsCreditReward);
        vfx->origin = ShopPanelCardAds;
        vfx->SpawnClickedVFX();
        vfx->FromTo();
    }
}

void Manager::HandleShowBonusAd(int /*amount: the bonus advert always adds the same*/) {
    Log::info(kRewardLine);
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    store->bonusCurrency = saturatingAdd(store->bonusCurrency, 150);
    if (auto* vfx = PanelProgressBonusClaim ? PanelProgressBonusClaim->GetComponent<VFX_Effects>() : nullptr)
        vfx->amount = static_cast<float>(claimableBonus(store->bonusCurrency, GameGlobalManger::bonusMinAmount));
    store->Save();
    // The redraw comes after the addition, so it can switch the panel to its claimable state.
    updateCurrentBonusProgress(50);
}

} // namespace pw
