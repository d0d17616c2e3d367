// Switches a comfort choice and keeps it: the next frame draws with it.
#include "presentation/ComfortSwitch.h"

#include "platform/base/Log.h"
#include "state/PlayerComfort.h"

namespace pw {

bool ComfortSwitch::isOn(const std::string& choice) {
    if (choice == "lessMotion") return PlayerComfort::lessMotion();
    if (choice == "textSize") return PlayerComfort::largeText();
    return false;
}

void ComfortSwitch::Toggle() {
    if (choice == "lessMotion") {
        PlayerComfort::setLessMotion(!PlayerComfort::lessMotion());
    } else if (choice == "textSize") {
        PlayerComfort::setLargeText(!PlayerComfort::largeText());
    } else {
        Log::info("comfort switch: unknown choice \"" + choice + "\"");
        return;
    }
    Log::info("comfort choice " + choice + (isOn(choice) ? " on" : " off"));
}

} // namespace pw
