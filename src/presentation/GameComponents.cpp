// One place that registers the engine's component types and each game subsystem's.
#include "presentation/GameComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/demo/EngineDemo.h"
#include "play/PlayComponents.h"
#include "presentation/PresentationComponents.h"
#include "presentation/StartupManager.h"
#include "state/StateComponents.h"

namespace pw {

void registerGameComponents() {
    registerEngineComponents();
    registerDemoComponents();  // the engine showcase scene "Demo"
    registerStateComponents();
    registerPlayComponents();
    ComponentRegistry::instance().add<StartupManager>();
    registerPresentationComponents();
}

} // namespace pw
