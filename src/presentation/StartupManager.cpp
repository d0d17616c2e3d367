// Checks the localization store once per frame, from the start-up frame on, then loads "Game".
#include "presentation/StartupManager.h"

#include "localization/LocalizationManager.h"
#include "platform/core/Engine.h"

namespace pw {

Routine StartupManager::waitForStrings() {
    for (;;) {
        LocalizationManager* strings = LocalizationManager::instance();
        if (strings && strings->isReady) {
            gameObject()->engine()->loadScene(kGameScene);
            co_return;
        }
        co_await WaitForFrame{};
    }
}

} // namespace pw
