// The analytics adapter (logging only until the analytics service is connected).
#include "services/ServicesManager.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace pw {

void ServicesManager::Awake() {
    if (_instance && _instance != this) {
        if (Engine* e = gameObject()->engine()) e->Destroy(gameObject());
        return;
    }
    _instance = this;
}

void ServicesManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void ServicesManager::newUser() { Log::info("analytics: newUser"); }

void ServicesManager::AnalyticsProgress(int currentLevelIdx, int combinedLevel, int levelList) {
    Log::info("analytics: progress currentLevelIdx " + std::to_string(currentLevelIdx) + " levelList " +
              std::to_string(levelList) + " combinedLevel " + std::to_string(combinedLevel));
}

void ServicesManager::ShowRewardedVideo(int combinedLevel) {
    Log::info("analytics: ShowRewardedVideo atLevel " + std::to_string(combinedLevel));
}

void ServicesManager::ShowRewardedBonus(int combinedLevel) {
    Log::info("analytics: ShowRewardedBonus atLevel " + std::to_string(combinedLevel));
}

void ServicesManager::Register() {
    ComponentRegistry::instance().add<ServicesManager>().op("newUser", &ServicesManager::newUser);
}

} // namespace pw
