// Registers the scene graph's own component types with their scene-file fields.
#include "platform/core/CoreComponents.h"

#include "platform/core/Camera.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Rigidbody2D.h"

namespace pw {

void registerCoreComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<Camera>().field("isMain", &Camera::isMain);
    r.add<Rigidbody2D>().field("velocity", &Rigidbody2D::velocity).field("gravityScale", &Rigidbody2D::gravityScale);
}

} // namespace pw
