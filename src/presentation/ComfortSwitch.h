// A menu entry that switches one of the player's comfort choices on and off ("lessMotion": the
// less-motion switch, "textSize": large text); its check mark (a ChosenMark) shows the choice.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace pw {

class ComfortSwitch : public ComponentOf<ComfortSwitch> {
public:
    static constexpr const char* kTypeName = "ComfortSwitch";

    // "lessMotion" or "textSize".
    std::string choice;

    // Whether the choice is on now; the choice turned the other way, kept and put in force.
    static bool isOn(const std::string& choice);
    void Toggle();
};

} // namespace pw
