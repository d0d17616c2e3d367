// The house-advert network: loads complete through the main-thread queue, a shown advert runs on
// the scene's overlay, and every event reaches the game on the main thread.
#include "platform/services/HouseAdNetwork.h"

#include "platform/FloatChars.h"
#include "platform/MainThreadQueue.h"
#include "platform/Log.h"
#include "platform/services/HouseAdvertOverlay.h"

#include <charconv>
#include <cmath>

namespace pw {

namespace {

// Load and show shared by both kinds of advert object. Events are posted to the main thread and
// reach the object only while it lives (the game drops an object when it loads a new one).
class HouseAdvert {
public:
    // The network is held by reference and used by later loads, so it must outlive the advert.
    HouseAdvert(HouseAdNetwork& network, std::string adUnitId, bool rewarded)
        : network_(network), adUnitId_(std::move(adUnitId)), rewarded_(rewarded) {}

    const std::string& adUnitId() const { return adUnitId_; }
    bool loaded() const { return loaded_; }

    // onLoaded runs on the main thread when the load is filled; self keeps it from running after
    // the advert object is gone.
    void load(const AdRequest& request, std::weak_ptr<void> self, std::function<void()> onLoaded) {
        Log::info("advert request " + adUnitId_ + ": " + request.describeExtras());
        // A new request gives up an advert that was already loaded, even if this one is not
        // filled.
        loaded_ = false;
        // Numbers the requests so that only the newest counts: with loads 1 and 2 both waiting,
        // the answer to 1 finds generation_ at 2 and is ignored.
        const uint64_t generation = ++generation_;
        if (!network_.nextLoadFilled()) {
            Log::info("house advert: no fill for " + adUnitId_);
            return;
        }
        HouseAdNetwork::postToMainThread([this, self, generation, onLoaded = std::move(onLoaded)] {
            // Locked before generation_ is read, because this lies inside the object that self
            // tracks. Holding alive also keeps that object in existence while onLoaded runs.
            auto alive = self.lock();
            if (!alive || generation != generation_) return;
            loaded_ = true;
            onLoaded();
        }, network_.options().loadDelay);
    }

    // Does nothing unless an advert is loaded, and then neither callback runs. While another
    // advert is on screen the call also ends without a callback, but the load is kept for a later
    // try.
    void show(std::weak_ptr<void> self, std::function<void()> onReward, std::function<void()> onClosed) {
        if (!loaded_) return;
        HouseAdvertOverlay* overlay = HouseAdvertOverlay::find();
        if (!overlay) {
            Log::info("house advert: no \"HouseAdvert\" overlay in this scene; " + adUnitId_ + " closes at once");
            loaded_ = false;
            // Closing is still reported, without a reward, so a caller that waits for it can go
            // on.
            post(self, std::move(onClosed));
            return;
        }
        if (overlay->showing()) {
            Log::info("house advert: another advert is on screen; " + adUnitId_ + " stays loaded");
            return;
        }
        // One load is good for one showing; the next needs another load.
        loaded_ = false;
        Log::info(std::string("house advert shown: ") + adUnitId_);
        const int seconds = rewarded_ ? HouseAdNetwork::kRewardedSeconds : HouseAdNetwork::kInterstitialSeconds;
        // An interstitial passes an empty function, as it has nothing to earn.
        auto earned = rewarded_ ? std::function<void()>([self, onReward] { post(self, onReward); })
                                : std::function<void()>();
        overlay->present(rewarded_, seconds, std::move(earned), [self, onClosed] { post(self, onClosed); });
    }

private:
    static void post(std::weak_ptr<void> self, std::function<void()> event) {
        HouseAdNetwork::postToMainThread([self, event = std::move(event)] {
            // Held for the whole call: a handler may drop the advert object.
            if (auto alive = self.lock()) event();
        }, 0.0f);
    }

    HouseAdNetwork& network_;
    std::string adUnitId_;
    bool rewarded_;
    bool loaded_ = false;
    uint64_t generation_ = 0;
};

// The weak pointer handed to load and show exists only if a shared_ptr owns the object, as
// CreateRewardedAd arranges. Without one it would be empty and no event would get through.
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
        // Looked up when the advert is shown and carried by value in the callback.
        AdReward reward = network_.rewardFor(adUnitId());
        advert_.show(weak_from_this(), [this, reward] { OnUserEarnedReward.invoke(reward); },
                     [this] { OnAdClosed.invoke(); });
    }

private:
    HouseAdNetwork& network_;
    HouseAdvert advert_;
};

class HouseInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitialAd> {
public:
    HouseInterstitialAd(HouseAdNetwork& network, const std::string& adUnitId) : advert_(network, adUnitId, false) {}
    const std::string& adUnitId() const override { return advert_.adUnitId(); }
    // The empty action means that a filled load is noticeable only through IsLoaded.
    void LoadAd(const AdRequest& request) override { advert_.load(request, weak_from_this(), [] {}); }
    bool IsLoaded() const override { return advert_.loaded(); }
    void Show() override { advert_.show(weak_from_this(), {}, [this] { OnAdClosed.invoke(); }); }

private:
    HouseAdvert advert_;
};

// The whole text must be one finite number: "0.5" passes, while "0.5s", "inf" and an empty text
// fail.
bool parseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = floatFromChars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty() && std::isfinite(out);
}

} // namespace

bool HouseAdOptions::parse(const std::string& text, HouseAdOptions& out, std::string& error) {
    // Works on a copy, so a failure leaves out untouched even when earlier parts were valid. Keys
    // that the text does not name keep the values out came with.
    HouseAdOptions o = out;
    size_t start = 0;
    // The comparison includes the end so that an empty last part is examined: "fill=1," has 7
    // characters, start becomes 7, and the empty part is refused.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t eq = part.find('=');
        // Without an equals sign eq is npos and the key is the whole part; the test below refuses
        // it before the key is used.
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
    // Posted, not called here, so onComplete does not run inside Initialize.
    if (onComplete) postToMainThread(std::move(onComplete), 0.0f);
}

void HouseAdNetwork::SetMediatedConsent(bool consent) { mediatedConsent_ = consent; }

std::shared_ptr<RewardedAd> HouseAdNetwork::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<HouseRewardedAd>(*this, adUnitId);
}

std::shared_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitialAd(const std::string& adUnitId) {
    return std::make_shared<HouseInterstitialAd>(*this, adUnitId);
}

AdReward HouseAdNetwork::rewardFor(const std::string& adUnitId) const {
    auto it = rewards_.find(adUnitId);
    // A unit without an entry still pays out, with an amount of 1.
    return it != rewards_.end() ? it->second : AdReward{"Reward", 1.0};
}

// Spreads the fills evenly without chance: each load adds the share, and a full credit is spent on
// a fill. With 0.4 the credit goes 0.4, 0.8, 1.2 (filled, 0.2 left), 0.6, 1.0 (filled), so 2 of 5
// loads are filled.
bool HouseAdNetwork::nextLoadFilled() {
    fillCredit_ += static_cast<double>(options_.fill);
    // The small allowance keeps rounding in the repeated sums from delaying a fill: 0.9999999999
    // counts as 1.
    if (fillCredit_ + 1e-9 < 1.0) return false;
    fillCredit_ -= 1.0;
    return true;
}

void HouseAdNetwork::postToMainThread(std::function<void()> task, float delaySeconds) {
    // Without a queue the task is dropped and not run on the spot, so a load then never becomes
    // loaded.
    if (auto queue = MainThreadQueue::current()) queue->post(std::move(task), delaySeconds);
    else Log::info("house advert: no engine to deliver an advert event to");
}

} // namespace pw
