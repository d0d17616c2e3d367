// Screen mode: asks once for full screen at the current screen size.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class setCamera : public ComponentOf<setCamera> {
public:
    static constexpr const char* kTypeName = "setCamera";
    void Start() override;
};

} // namespace pw
