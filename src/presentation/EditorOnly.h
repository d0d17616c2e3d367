// Keeps its object only in editor mode (--editor): controls meant for the game's makers. In editor
// mode the object it stands in (grow) is made growBy units taller, to make room for it (on a wide
// screen too).
#pragma once

#include "platform/core/Component.h"

namespace pw {

class EditorOnly : public ComponentOf<EditorOnly> {
public:
    static constexpr const char* kTypeName = "EditorOnly";
    GameObject* grow = nullptr;
    float growBy = 0.0f;
    void Awake() override;
};

} // namespace pw
