// Load and show shared by the house network's two kinds of advert object: a load completes on the
// main thread after the network's delay, a shown advert runs on the scene's overlay.
#pragma once

#include "platform/sdk/ads/AdRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace pw {

class HouseAdNetwork;

// Events are posted to the main thread and reach the object only while it lives (the game drops
// an object when it loads a new one).
class HouseAdvert {
public:
    HouseAdvert(HouseAdNetwork& network, std::string adUnitId, bool rewarded)
        : network_(network), adUnitId_(std::move(adUnitId)), rewarded_(rewarded) {}

    const std::string& adUnitId() const { return adUnitId_; }
    bool loaded() const { return loaded_; }

    // onLoaded runs on the main thread when the load is filled; self keeps it from running after
    // the advert object is gone.
    void load(const AdRequest& request, std::weak_ptr<void> self, std::function<void()> onLoaded);
    void show(std::weak_ptr<void> self, std::function<void()> onReward, std::function<void()> onClosed);

private:
    static void post(std::weak_ptr<void> self, std::function<void()> event);

    HouseAdNetwork& network_;
    std::string adUnitId_;
    bool rewarded_;
    bool loaded_ = false;
    uint64_t generation_ = 0;
};

} // namespace pw
