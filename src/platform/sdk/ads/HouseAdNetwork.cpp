// The house-advert network: loads complete through the main-thread queue, a shown advert runs on
// the scene's overlay, and every event reaches the game on the main thread.
#include "platform/sdk/ads/HouseAdNetwork.h"

#include "platform/base/FloatChars.h"
#include "platform/base/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sdk/ads/HouseInterstitialAd.h"
#include "platform/sdk/ads/HouseRewardedAd.h"

#include <charconv>
#include <cmath>

namespace pw {

namespace {

// Turns option text into fill and delay settings, hands out advert objects, decides which of their
// loads are filled and looks up what a rewarded unit pays. The advert objects call back into the
// network for those answers and send their events through postToMainThread(), so handlers run from
// the queue and not inside the load or show that caused them. Numbers must be finite and use up
// their whole text.
bool parseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = floatFromChars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty() && std::isfinite(out);
}

} // namespace

// Works on a copy of out, so a failure leaves out untouched and a key that is left out keeps its
// earlier value; of a repeated key the last one counts.
bool HouseAdOptions::parse(const std::string& text, HouseAdOptions& out, std::string& error) {
    HouseAdOptions o = out;
    size_t start = 0;
    // The <= lets an empty part be seen at the end: "fill=1," gives start 7 with size 7, and the
    // empty part is rejected, as is an empty text.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t eq = part.find('=');
        std::string key = part.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : part.substr(eq + 1);
        float number = 0.0f;
        if (eq == std::string::npos || !parseFloat(value, number)) {
            error = "'" + part + "' is not fill=SHARE or delay=SECONDS";
            return false;
        }
        if (key == "fill") {
            if (number < 0.0f || number > 1.0f) {
                error = "fill must lie between 0 and 1";
                return false;
            }
            o.fill = number;
        } else if (key == "delay") {
            if (number < 0.0f || number > 3600.0f) {
                error = "delay must lie between 0 and 3600 seconds";
                return false;
            }
            o.loadDelay = number;
        } else {
            error = "unknown key '" + key + "' (fill, delay)";
            return false;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    out = o;
    return true;
}

HouseAdNetwork::HouseAdNetwork(HouseAdOptions options) : options_(options) {
    rewards_[kUnitRewardedCoins] = {"coins", 100.0};
    rewards_[kUnitRewardedBonus] = {"bonus", 150.0};
    rewards_[kTestUnit] = {"Reward", 100.0};
}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
    initialized_ = true;
    if (onComplete) postToMainThread(std::move(onComplete), 0.0f);
}

void HouseAdNetwork::SetMediatedConsent(bool consent) { mediatedConsent_ = consent; }

// The advert object keeps a reference to this network, so the network must outlive it.
std::shared_ptr<RewardedAd> HouseAdNetwork::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<HouseRewardedAd>(*this, adUnitId);
}

std::shared_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitialAd(const std::string& adUnitId) {
    return std::make_shared<HouseInterstitialAd>(*this, adUnitId);
}

AdReward HouseAdNetwork::rewardFor(const std::string& adUnitId) const {
    auto it = rewards_.find(adUnitId);
    return it != rewards_.end() ? it->second : AdReward{"Reward", 1.0};
}

// Each load adds the fill share to a credit and a filled load costs 1. From 0.5 with a fill of
// 0.5, the credit reaches 1.0 (filled, back to 0), then 0.5 (not filled), then 1.0 again. The 1e-9
// absorbs rounding in the sum.
bool HouseAdNetwork::nextLoadFilled() {
    fillCredit_ += static_cast<double>(options_.fill);
    if (fillCredit_ + 1e-9 < 1.0) return false;
    fillCredit_ -= 1.0;
    return true;
}

// Without a current queue the task is dropped, so its callback does not run at all.
void HouseAdNetwork::postToMainThread(std::function<void()> task, float delaySeconds) {
    if (auto queue = MainThreadQueue::current()) queue->post(std::move(task), delaySeconds);
    else Log::info("house advert: no engine to deliver an advert event to");
}

} // namespace pw
