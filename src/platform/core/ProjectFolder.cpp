// The project's resources folder for the development tools.
#include "platform/core/ProjectFolder.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"

namespace pw {

std::string ProjectFolder::resources() {
    if (!Device::projectResourcesPath().empty()) return Device::projectResourcesPath() + "/resources";
    if (Engine* e = Engine::current()) return e->resourcesDir();
    return "resources";
}

std::string ProjectFolder::file(const std::string& relative) { return resources() + "/" + relative; }

} // namespace pw
