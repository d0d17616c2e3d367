// One place that registers the engine's component types and each game subsystem's.
#include "presentation/GameComponents.h"

#include "economy/EconomyComponents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/demo/EngineDemo.h"
#include "economy/RewardComponents.h"
#include "platform/ui/GridLayoutGroup.h"
#include "play/PlayComponents.h"
#include "presentation/ColumnLayout.h"
#include "presentation/PresentationComponents.h"
#include "presentation/RewardEffectComponents.h"
#include "presentation/StartupManager.h"
#include "state/StateComponents.h"

namespace pw {

// Fills the one shared component registry by calling the register function of each subsystem in
// turn, from the engine through state, play, economy and rewards to the presentation, and adds a
// few types directly. Nothing is returned: the registry itself is the result. A new subsystem
// needs its own call here for its types to become known, and this has to run before anything looks
// a type up in the registry.
void registerGameComponents() {
    registerEngineComponents();
    registerDemoComponents();  // the engine showcase scene "Demo"
    registerStateComponents();
    registerPlayComponents();
    registerEconomyComponents();
    registerRewardComponents();
    registerRewardEffectComponents();
    ComponentRegistry::instance().add<StartupManager>();
    ComponentRegistry::instance()
        .add<ColumnLayout>()
        .field("letterGrid", &ColumnLayout::letterGrid)
        .field("header", &ColumnLayout::header)
        .field("reveals", &ColumnLayout::reveals)
        .field("pictureFrame", &ColumnLayout::pictureFrame)
        .field("picture", &ColumnLayout::picture)
        .field("tileGrid", &ColumnLayout::tileGrid)
        .field("answerRow", &ColumnLayout::answerRow)
        .field("letters", &ColumnLayout::letters)
        .field("bottomBar", &ColumnLayout::bottomBar)
        .field("top", &ColumnLayout::top)
        .field("bottom", &ColumnLayout::bottom)
        .field("pictureInset", &ColumnLayout::pictureInset)
        .field("maxRevealsWidth", &ColumnLayout::maxRevealsWidth)
        .op("Fit", &ColumnLayout::Fit);
    // Brings in the menu, gallery, volume and overlay types; reward effects have their own call
    // above.
    registerPresentationComponents();
}

} // namespace pw
