// The mark of the choice in force: looked at again while its entry is shown, once that may have changed.
#include "presentation/ChosenMark.h"

#include "localization/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PreferenceStore.h"
#include "presentation/ComfortSwitch.h"
#include "services/ConsentDialog.h"

namespace pw {

std::string ChosenMark::inForce(const std::string& choice) {
    if (choice == "language") {
        LocalizationManager* store = LocalizationManager::instance();
        return store ? store->localization : std::string();
    }
    if (choice == "lessMotion" || choice == "textSize") return ComfortSwitch::isOn(choice) ? "1" : "0";
    if (choice == "privacyConsent") {
        const std::optional<bool> answer = consent::stored();
        return answer ? (*answer ? "1" : "0") : std::string();
    }
    return {};
}

void ChosenMark::Start() { refresh(); }

// The stored choices (the privacy answer, the comfort switches) are looked at again only once the
// preference store changed, so that a shown menu reads nothing from it every frame; the language
// in force is the localization's own, in memory.
void ChosenMark::Update() {
    const PreferenceStore& prefs = PreferenceStore::current();
    if (choice != "language" && &prefs == seenStore_ && prefs.changeCount() == seenChanges_) return;
    refresh();
}

void ChosenMark::refresh() {
    const PreferenceStore& prefs = PreferenceStore::current();
    seenStore_ = &prefs;
    seenChanges_ = prefs.changeCount();
    if (!mark) return;
    const bool chosen = !value.empty() && inForce(choice) == value;
    if (mark->activeSelf() != chosen) mark->SetActive(chosen);
}

} // namespace pw
