// A canvas: draws its objects as one layer; a root canvas scales layout units to the screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace pw {

class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr const char* kTypeName = "Canvas";

    int sortingOrder = 0;         // layers are drawn in ascending order
    bool overrideSorting = false; // a nested canvas with its own layer
    // A root canvas fills the screen so that the screen is referenceHeight layout units high.
    bool scaleWithScreen = true;
    float referenceHeight = 870.0f;

    // Screen pixels per layout unit of the root canvas for a screen height.
    float scaleFactorFor(int screenHeight) const { return static_cast<float>(screenHeight) / referenceHeight; }

    // Enables or disables the canvas of an object (overlays are shown this way); nothing happens
    // when there is no object or it has no canvas.
    static void setEnabledOn(GameObject* object, bool enabled) {
        if (auto* c = object ? object->GetComponent<Canvas>() : nullptr) c->setEnabled(enabled);
    }
};

} // namespace pw
