// Registers the game state's component type with its scene-file fields and operations.
#include "state/StateComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "state/GameGlobalManger.h"

namespace pw {

// Ties the names used in scene files to members of GameGlobalManger: fields give access to its
// default values, and ops are methods that can be called by name. It only fills the registry and
// creates no component.
void registerStateComponents() {
    auto& r = ComponentRegistry::instance();
    // The strings are separate from the C++ identifiers, so renaming a member does not change the
    // name a scene has to use.
    r.add<GameGlobalManger>()
        .field("currencyDefault", &GameGlobalManger::currencyDefault)
        .field("categoryIdxDefault", &GameGlobalManger::categoryIdxDefault)
        .field("levelDefault", &GameGlobalManger::levelDefault)
        .field("levelIdxDefault", &GameGlobalManger::levelIdxDefault)
        .op("Save", &GameGlobalManger::Save)
        .op("ResetSavedProgress", &GameGlobalManger::ResetSavedProgress)
        .op("increaseLevel", &GameGlobalManger::increaseLevel)
        .op("prepareIncreaseLevel", &GameGlobalManger::prepareIncreaseLevel)
        .op("loadLevelList", &GameGlobalManger::loadLevelList)
        .op("LoadCategory", &GameGlobalManger::LoadCategory)
        .op("changeLanguage", &GameGlobalManger::changeLanguage)
        .op("setAdvertisementConsent", &GameGlobalManger::setAdvertisementConsent);
}

} // namespace pw
