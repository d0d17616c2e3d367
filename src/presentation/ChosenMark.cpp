// The mark of the choice in force: read each frame while its entry is shown.
#include "presentation/ChosenMark.h"

#include "localization/LocalizationManager.h"
#include "platform/core/GameObject.h"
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
void ChosenMark::Update() { refresh(); }

void ChosenMark::refresh() {
    if (!mark) return;
    const bool chosen = !value.empty() && inForce(choice) == value;
    if (mark->activeSelf() != chosen) mark->SetActive(chosen);
}

} // namespace pw
