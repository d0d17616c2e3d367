// The adapter to the advertising service; for now it registers and logs what it is asked to do.
#pragma once

#include "platform/Component.h"

namespace pw {

class AdsManager : public ComponentOf<AdsManager> {
public:
    static constexpr const char* kTypeName = "AdsManager";

    static inline AdsManager* _instance = nullptr;
    static AdsManager* Instance() { return _instance; }

    // Registration: a second live instance destroys its own scene object.
    void Awake() override;
    void OnDestroy() override;

    // Initialises the adverts with the player's consent.
    void initAds(bool consent);
    // Whether the rewarded video (the one that pays coins) is loaded and can be shown.
    bool rewardedVideoLoaded() const;

    static void Register();
};

} // namespace pw
