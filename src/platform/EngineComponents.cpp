// Registers the engine's component types by calling each engine folder's registration.
#include "platform/EngineComponents.h"

#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/core/CoreComponents.h"
#include "platform/sdk/ads/AdsComponents.h"
#include "platform/ui/UiComponents.h"

namespace pw {

void registerEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    registerCoreComponents();
    registerUiComponents();
    registerAnimComponents();
    registerAudioComponents();
    registerAdsComponents();
}

} // namespace pw
