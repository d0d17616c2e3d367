// Registers the engine's component types and each game folder's, in one order.
#include "app/GameComponents.h"

#include "economy/EconomyComponents.h"
#include "localization/LocalizationComponents.h"
#include "platform/EngineComponents.h"
#include "platform/demo/DemoComponents.h"
#include "play/PlayComponents.h"
#include "presentation/PresentationComponents.h"
#include "services/ServicesComponents.h"
#include "state/StateComponents.h"

namespace pw {

void registerGameComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    registerEngineComponents();
    registerDemoComponents();  // the engine's showcase scene "Demo"
    registerStateComponents();
    registerLocalizationComponents();
    registerServicesComponents();
    registerPlayComponents();
    registerEconomyComponents();
    registerPresentationComponents();
}

} // namespace pw
