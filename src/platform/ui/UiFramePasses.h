// The UI floor's frame passes, registered with the core: layout, draw list and hit targets by the canvases.
#pragma once

#include "platform/core/UiPasses.h"

namespace pw {

class UiFramePasses : public UiPasses {
public:
    void layout(Engine& engine) override;
    void build(Engine& engine, DrawList& out) override;
    std::vector<GameObject*> hitTargets(const Engine& engine) override;
    bool contains(const GameObject& object, Vector2 screenPoint) override;

    // Registers the one instance with the core (the UI floor's registration calls it).
    static void install();
};

} // namespace pw
