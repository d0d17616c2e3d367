// Scene-file registration of the store's cards and the store and menu operations.
#include "economy/EconomyComponents.h"

#include "economy/HintCard.h"
#include "platform/core/ComponentRegistry.h"
#include "play/Manager.h"

namespace pw {

void registerEconomyComponents() {
    HintCard::Register();
    ComponentRegistry::instance()
        .add<Manager>()
        .op("enableMenuPanel", &Manager::enableMenuPanel)
        .op("enableLocalizationPanel", &Manager::enableLocalizationPanel)
        .op("disableMenuPanel", &Manager::disableMenuPanel)
        .op("enableStoreCheatsPanel", &Manager::enableStoreCheatsPanel)
        .op("enableStoreCoinPanel", &Manager::enableStoreCoinPanel)
        .op("enableStorePanel", &Manager::enableStorePanel)
        .op("disableStorePanel", &Manager::disableStorePanel)
        .op("toggleStorePanel", &Manager::toggleStorePanel)
        .op("updateInteractableStatusStore", &Manager::updateInteractableStatusStore);
}

} // namespace pw
