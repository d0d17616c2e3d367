// A named scene object as JSON for tools outside the program (the browser test drives the page by
// it): whether it exists, is active and takes presses, its centre on the screen and its text.
#pragma once

#include <string>

namespace pw {

class Engine;

class ObjectReport {
public:
    // {"name", "found", "active", "pressable", "x", "y", "text", "screenWidth", "screenHeight",
    // "children"}: x and y are the centre in screen pixels from the top-left corner; text is the
    // object's own label or, without one, the first one below it; children lists the direct
    // children with name, active, pressable, x, y and text. An object that is not there has
    // found false.
    static std::string describe(Engine& engine, const std::string& name);
};

} // namespace pw
