// Fades a subtree (alpha) and decides whether it takes pointer hits and is interactable.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    static constexpr const char* kTypeName = "CanvasGroup";

    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

} // namespace pw
