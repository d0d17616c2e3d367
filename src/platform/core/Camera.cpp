// Finds the main camera of the current scene.
#include "platform/core/Camera.h"

#include "platform/core/Engine.h"

namespace pw {

Camera* Camera::main() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    for (auto* c : e->FindObjectsOfType<Camera>())
        if (c->isMain && c->enabled()) return c;
    return nullptr;
}

} // namespace pw
