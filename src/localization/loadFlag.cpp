// The language flag.
#include "localization/loadFlag.h"

#include "localization/LocalizationManager.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace pw {

// Chooses the icon once, by exact comparison with the store's language, so a later change of
// language does not alter it. A missing store gives the English icon; a missing image is only
// logged.
void loadFlag::Start() {
    Image* image = FlagIconObject ? FlagIconObject->GetComponent<Image>() : nullptr;
    if (!image) {
        Log::info("loadFlag: no flag image to show");
        return;
    }
    LocalizationManager* store = LocalizationManager::instance();
    const std::string language = store ? store->localization : std::string();
    image->sprite = language == "Norwegian" ? iconNorwegian : iconEnglish;
}

} // namespace pw
