// The advertising adapter (logging only until the advertising service is connected).
#include "services/AdsManager.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace pw {

void AdsManager::Awake() {
    if (_instance && _instance != this) {
        if (Engine* e = gameObject()->engine()) e->Destroy(gameObject());
        return;
    }
    _instance = this;
}

void AdsManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void AdsManager::initAds(bool consent) {
    Log::info(std::string("ads loaded, consent: ") + (consent ? "true" : "false"));
}

// No advert network is connected to this adapter yet, so no video is ever loaded.
bool AdsManager::rewardedVideoLoaded() const { return false; }

void AdsManager::Register() { ComponentRegistry::instance().add<AdsManager>().op("initAds", &AdsManager::initAds); }

} // namespace pw
