// Whether the desktop asks for less motion, read once at start: the variable PEEKWORD_LESS_MOTION
// ("1" or "0") when set, else GTK's gtk-enable-animations in the user's settings.ini (GTK 4, then
// GTK 3; the file that GNOME and other GTK desktops keep their animation switch in for GTK
// programs), else no.
#pragma once

#include <optional>
#include <string>

namespace pw {

class MotionHint {
public:
    // The variable's value: "1"/"yes"/"true"/"on" asks for less motion, "0"/"no"/"false"/"off"
    // does not, anything else (or none) says nothing.
    static std::optional<bool> fromVariable(const char* value);
    // A settings.ini text: gtk-enable-animations false (or 0) asks for less motion, true (or 1)
    // does not; nothing when the key is missing.
    static std::optional<bool> fromGtkSettings(const std::string& text);
    // The hint of this desktop (the environment and the files of the user running the game).
    static bool desktop();
};

} // namespace pw
