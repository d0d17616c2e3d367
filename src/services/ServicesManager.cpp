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

namespace {
void reportHint(const char* event, int combinedLevel) {
    Log::info(std::string("analytics: ") + event + " atLevel " + std::to_string(combinedLevel));
}
} // namespace

void ServicesManager::UsedCheatRemoveLetter(int combinedLevel) { reportHint("CheatRemoveLetter", combinedLevel); }
void ServicesManager::UsedCheatLockLetter(int combinedLevel) { reportHint("CheatLockLetter", combinedLevel); }
void ServicesManager::UsedCheatSkipLevel(int combinedLevel) { reportHint("CheatSkipLevel", combinedLevel); }
void ServicesManager::UsedCheatMoreReveals(int combinedLevel) { reportHint("CheatMoreReveals", combinedLevel); }

void ServicesManager::Register() {
    ComponentRegistry::instance().add<ServicesManager>().op("newUser", &ServicesManager::newUser);
}

} // namespace pw
