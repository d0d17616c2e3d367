// Registration of the game state, localization and service adapter components.
#include "state/StateComponents.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "localization/loadFlag.h"
#include "services/AdsManager.h"
#include "services/ServicesManager.h"
#include "services/privacyHandler.h"
#include "services/privacyManager.h"
#include "state/GameGlobalManger.h"

namespace pw {

void registerStateComponents() {
    GameGlobalManger::Register();
    LocalizationManager::Register();
    LocalizedText::Register();
    loadFlag::Register();
    AdsManager::Register();
    ServicesManager::Register();
    privacyManager::Register();
    privacyHandler::Register();
}

} // namespace pw
