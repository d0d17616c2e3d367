// Registers the showcase scene's component types with their scene-file fields and operations.
#include "platform/demo/DemoComponents.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/demo/DemoTarget.h"
#include "platform/demo/DemoToken.h"
#include "platform/demo/EngineDemo.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace pw {

// Adds three component types to the registry, which scene loading consults to create components
// and set their fields; it must run before a scene naming them is built, or buildObject refuses
// them as unknown types.
void registerDemoComponents() {
    auto& r = ComponentRegistry::instance();
    // The strings are the keys scene files use, so renaming one breaks files that contain it. The
    // op names are for calls bound to events.
    r.add<EngineDemo>()
        .field("button", &EngineDemo::button)
        .field("tapsLabel", &EngineDemo::tapsLabel)
        .field("statusLabel", &EngineDemo::statusLabel)
        .field("burst", &EngineDemo::burst)
        .field("banner", &EngineDemo::banner)
        .field("punchAmount", &EngineDemo::punchAmount)
        .field("punchSeconds", &EngineDemo::punchSeconds)
        .field("fadeSeconds", &EngineDemo::fadeSeconds)
        .field("holdSeconds", &EngineDemo::holdSeconds)
        .field("moveSeconds", &EngineDemo::moveSeconds)
        .op("onButton", &EngineDemo::onButton)
        .op("onDropped", &EngineDemo::onDropped);
    r.add<DemoToken>().field("returnSeconds", &DemoToken::returnSeconds);
    // Holds bound calls, which DemoTarget invokes after a token has landed.
    r.add<DemoTarget>().field("onDrop", &DemoTarget::onDrop);
}

} // namespace pw
