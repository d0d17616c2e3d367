// The frame's UI passes (layout, draw list, hit targets) as the engine's core runs them; the UI
// floor above registers the one implementation, so that the core never includes it.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/DrawList.h"

#include <vector>

namespace pw {

class Engine;
class GameObject;

class UiPasses {
public:
    virtual ~UiPasses() = default;
    // Sizes root canvases to the screen and runs the layout groups.
    virtual void layout(Engine& engine) = 0;
    // Appends every visible graphic of the scene to the frame's list, back to front.
    virtual void build(Engine& engine, DrawList& out) = 0;
    // Objects that take pointer hits, back to front (the last one is on top).
    virtual std::vector<GameObject*> hitTargets(const Engine& engine) = 0;
    // Whether a screen point (origin bottom-left) lies inside the object's rectangle.
    virtual bool contains(const GameObject& object, Vector2 screenPoint) = 0;

    // The registered passes; without any the scene has no UI: nothing is laid out, drawn or hit.
    static UiPasses* registered() { return registered_; }
    static void registerPasses(UiPasses* passes) { registered_ = passes; }

private:
    static inline UiPasses* registered_ = nullptr;
};

} // namespace pw
