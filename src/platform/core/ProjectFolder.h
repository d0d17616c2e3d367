// Where the project's own resource files are written by the development tools (editor mode).
#pragma once

#include <string>

namespace pw {

class ProjectFolder {
public:
    // The project's resources folder: Device::projectResourcesPath() + "/resources" when that is
    // set, otherwise the resources folder of the running engine ("resources" without one).
    static std::string resources();
    // A file in it, given relative to the resources folder ("Localizations/English.json").
    static std::string file(const std::string& relative);
};

} // namespace pw
