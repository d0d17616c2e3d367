// A localized label.
#include "localization/LocalizedText.h"

#include "localization/LocalizationManager.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Text.h"

namespace pw {

// Looks the key up once, so the store must have loaded its strings earlier and a later language
// change does not reach this label. An unknown key shows "MISSINGTEXT", and in the editor is also
// seeded.
void LocalizedText::Start() {
    LocalizationManager* store = LocalizationManager::instance();
    if (!store) {
        Log::info("LocalizedText " + key + ": no localization store");
        return;
    }
    const std::string value = store->GetLocalizedValue(key, LocalizationManager::kMissingText);
    if (auto* label = GetComponent<RichTextLabel>()) label->text = value;
    else if (auto* text = GetComponent<Text>()) text->text = value;
}

} // namespace pw
