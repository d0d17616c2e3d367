// The house adverts' load and show: fill and delay from the network, the overlay, events posted to
// the main thread for as long as the advert object lives.
#include "platform/sdk/ads/HouseAdvert.h"

#include "platform/base/Log.h"
#include "platform/sdk/ads/HouseAdNetwork.h"
#include "platform/sdk/ads/HouseAdvertOverlay.h"

namespace pw {

void HouseAdvert::load(const AdRequest& request, std::weak_ptr<void> self, std::function<void()> onLoaded) {
    Log::info("advert request " + adUnitId_ + ": " + request.describeExtras());
    loaded_ = false;
    const uint64_t generation = ++generation_;
    if (!network_.nextLoadFilled()) {
        Log::info("house advert: no fill for " + adUnitId_);
        return;
    }
    HouseAdNetwork::postToMainThread([this, self, generation, onLoaded = std::move(onLoaded)] {
        auto alive = self.lock();
        if (!alive || generation != generation_) return;
        loaded_ = true;
        onLoaded();
    }, network_.options().loadDelay);
}

void HouseAdvert::show(std::weak_ptr<void> self, std::function<void()> onReward, std::function<void()> onClosed) {
    if (!loaded_) return;
    HouseAdvertOverlay* overlay = HouseAdvertOverlay::find();
    if (!overlay) {
        Log::info("house advert: no \"HouseAdvert\" overlay in this scene; " + adUnitId_ + " closes at once");
        loaded_ = false;
        post(self, std::move(onClosed));
        return;
    }
    if (overlay->showing()) {
        Log::info("house advert: another advert is on screen; " + adUnitId_ + " stays loaded");
        return;
    }
    loaded_ = false;
    Log::info(std::string("house advert shown: ") + adUnitId_);
    const int seconds = rewarded_ ? HouseAdNetwork::kRewardedSeconds : HouseAdNetwork::kInterstitialSeconds;
    auto earned = rewarded_ ? std::function<void()>([self, onReward] { post(self, onReward); })
                            : std::function<void()>();
    overlay->present(rewarded_, seconds, std::move(earned), [self, onClosed] { post(self, onClosed); });
}

void HouseAdvert::post(std::weak_ptr<void> self, std::function<void()> event) {
    HouseAdNetwork::postToMainThread([self, event = std::move(event)] {
        // Held for the whole call: a handler may drop the advert object.
        if (auto alive = self.lock()) event();
    }, 0.0f);
}

} // namespace pw
