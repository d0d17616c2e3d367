// Registers the component types of the game state, localization and service adapters.
#pragma once

namespace pw {

// GameGlobalManger, LocalizationManager, LocalizedText, loadFlag, AdsManager, ServicesManager,
// privacyManager, privacyHandler.
void registerStateComponents();

} // namespace pw
