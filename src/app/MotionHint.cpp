// Reads the desktop's less-motion hint from the environment and GTK's settings file.
#include "app/MotionHint.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace pw {

namespace {

std::string trimmedLower(std::string s) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), space));
    s.erase(std::find_if_not(s.rbegin(), s.rend(), space).base(), s.end());
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::optional<bool> yesOrNo(const std::string& word) {
    if (word == "1" || word == "yes" || word == "true" || word == "on") return true;
    if (word == "0" || word == "no" || word == "false" || word == "off") return false;
    return std::nullopt;
}

} // namespace

std::optional<bool> MotionHint::fromVariable(const char* value) {
    if (!value) return std::nullopt;
    return yesOrNo(trimmedLower(value));
}

std::optional<bool> MotionHint::fromGtkSettings(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::optional<bool> found;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || trimmedLower(line.substr(0, eq)) != "gtk-enable-animations") continue;
        // Animations on: no less motion asked for.
        if (const std::optional<bool> on = yesOrNo(trimmedLower(line.substr(eq + 1)))) found = !*on;
    }
    return found;
}

bool MotionHint::desktop() {
    if (const std::optional<bool> v = fromVariable(std::getenv("PEEKWORD_LESS_MOTION"))) return *v;
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) config = std::string(home) + "/.config";
    if (config.empty()) return false;
    for (const char* gtk : {"/gtk-4.0/settings.ini", "/gtk-3.0/settings.ini"}) {
        std::ifstream in(config + gtk);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        if (const std::optional<bool> v = fromGtkSettings(text.str())) return *v;
    }
    return false;
}

} // namespace pw
