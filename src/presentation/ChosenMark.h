// Marks the entry of a choice that is in force now (the current language, the stored privacy
// answer): its mark shows on that entry alone, so the selected state reads at a glance.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace pw {

class PreferenceStore;

class ChosenMark : public ComponentOf<ChosenMark> {
public:
    static constexpr const char* kTypeName = "ChosenMark";

    // The choice: "language" (the current language's name) or "privacyConsent" (the stored
    // answer, "1" consent or "0" declined; nothing before the first answer), "lessMotion" or
    // "textSize" (a comfort switch: "1" on, "0" off).
    std::string choice;
    // The entry's value of that choice.
    std::string value;
    // Shown while the entry's value is the one in force, hidden otherwise.
    GameObject* mark = nullptr;

    // The value of a choice in force now; empty when there is none (or the choice is unknown).
    static std::string inForce(const std::string& choice);

    void Start() override;
    void Update() override;

private:
    void refresh();

    // The store and its change count when the mark was last set: what is in force lives there.
    const PreferenceStore* seenStore_ = nullptr;
    unsigned long seenChanges_ = 0;
};

} // namespace pw
