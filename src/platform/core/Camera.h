// The camera: its object's orientation is the view's; the main camera is the first enabled one.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class Camera : public ComponentOf<Camera> {
public:
    static constexpr const char* kTypeName = "Camera";
    bool isMain = true;
    static Camera* main();
};

} // namespace pw
