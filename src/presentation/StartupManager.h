// The start scene's hand-over: loads the game scene once the localization store is ready.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class StartupManager : public ComponentOf<StartupManager> {
public:
    static constexpr const char* kTypeName = "StartupManager";
    static constexpr const char* kGameScene = "Game";

    void Start() override { StartCoroutine(waitForStrings()); }

private:
    Routine waitForStrings();
};

} // namespace pw
