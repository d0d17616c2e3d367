// Walks the canvases: the layout pass, the frame's draw list, and the hit-test order.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/DrawList.h"

#include <vector>

namespace pw {

class Engine;
class GameObject;
class Graphic;

// A graphic as the frame draws it: its layer, the alpha of its canvas groups, and whether those
// let it take pointer hits.
struct DrawnGraphic {
    Graphic* graphic = nullptr;
    int layer = 0;
    float alpha = 1.0f;
    bool blocks = true;
};

class UiRenderer {
public:
    // Sizes root canvases to the screen and runs the layout groups, parents before children.
    static void layout(Engine& engine);
    // Appends every visible graphic back to front.
    static void build(Engine& engine, DrawList& out);
    // Every graphic under an enabled canvas of an active object, back to front (alpha 0 included).
    static std::vector<DrawnGraphic> drawOrder(const Engine& engine);
    // Objects that take pointer hits, back to front (the last one is on top).
    static std::vector<GameObject*> hitTargets(const Engine& engine);
    // Whether a screen point (origin bottom-left) lies inside the object's rectangle.
    static bool contains(const GameObject& object, Vector2 screenPoint);
};

} // namespace pw
