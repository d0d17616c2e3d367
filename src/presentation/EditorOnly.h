// Keeps its object only in editor mode (--editor): controls meant for the game's makers.
#pragma once

#include "platform/Component.h"

namespace pw {

class EditorOnly : public ComponentOf<EditorOnly> {
public:
    static constexpr const char* kTypeName = "EditorOnly";
    void Awake() override;
};

} // namespace pw
