// Registers the localization component types with their scene-file fields and operations.
#include "localization/LocalizationComponents.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "localization/loadFlag.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/SpriteField.h"

namespace pw {

// Makes the localization components known to the registry by name. LocalizationManager exposes
// operations but no fields, because Awake works out its language and strings at run time; the
// label and the flag take their key, image object and icons from the scene.
void registerLocalizationComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<LocalizationManager>()
        .op("LoadLocalizedText", &LocalizationManager::LoadLocalizedText)
        .op("createLangKeys", &LocalizationManager::createLangKeys);
    r.add<LocalizedText>().field("key", &LocalizedText::key);
    r.add<loadFlag>()
        .field("FlagIconObject", &loadFlag::FlagIconObject)
        .field("iconEnglish", &loadFlag::iconEnglish)
        .field("iconNorwegian", &loadFlag::iconNorwegian);
}

} // namespace pw
