// The adapter to the analytics and remote-configuration service; for now it registers and logs
// the reports it is given.
#pragma once

#include "platform/Component.h"

namespace pw {

class ServicesManager : public ComponentOf<ServicesManager> {
public:
    static constexpr const char* kTypeName = "ServicesManager";

    static inline ServicesManager* _instance = nullptr;
    static ServicesManager* instance() { return _instance; }

    // True once data collection has been enabled; never reset.
    bool servicesInitialized = false;

    // Registration: a second live instance destroys its own scene object.
    void Awake() override;
    void OnDestroy() override;

    // A new installation agreed to data collection (event "newUser").
    void newUser();
    // A solved level has been left for the next one (event "progress").
    void AnalyticsProgress(int currentLevelIdx, int combinedLevel, int levelList);
    // A hint has been bought at a level (events "CheatRemoveLetter", "CheatLockLetter",
    // "CheatSkipLevel", "CheatMoreReveals", with "atLevel").
    void UsedCheatRemoveLetter(int combinedLevel);
    void UsedCheatLockLetter(int combinedLevel);
    void UsedCheatSkipLevel(int combinedLevel);
    void UsedCheatMoreReveals(int combinedLevel);

    static void Register();
};

} // namespace pw
