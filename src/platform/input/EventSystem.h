// Turns raw pointer and key input into UI events on the top-most object under the pointer.
#pragma once

#include "platform/core/InputRouter.h"
#include "platform/input/PointerEventData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pw {

class Engine;
class GameObject;
class Graphic;

class EventSystem : public InputRouter {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    // The engine's event system, installed on it the first time it is asked for.
    static EventSystem& of(Engine& engine);

    // Raw input, queued and handled at the start of the next frame.
    void pointerDown(int pointerId, Vector2 screenPixels);
    void pointerMove(int pointerId, Vector2 screenPixels);
    void pointerUp(int pointerId, Vector2 screenPixels);
    void keyDown(const KeyEvent& key);

    // Handles the queued input; called by the engine at the start of a frame.
    void process() override;

    // The top-most hit-testable object under a screen point, or nullptr.
    GameObject* raycast(Vector2 screenPixels) const;
    // Whether an object would receive a press at its centre (it or a child is the top-most hit).
    bool isHitTestable(const GameObject& object) const;
    // The objects that take pointer hits now, back to front: worked out once, it answers the two
    // questions above for many objects of the same frame (a walk over every control asks for
    // each of them) without walking the scene again for each.
    std::vector<GameObject*> hitTargets() const;
    GameObject* raycast(Vector2 screenPixels, const std::vector<GameObject*>& targets) const;
    bool isHitTestable(const GameObject& object, const std::vector<GameObject*>& targets) const;
    // The first active object of that name that would receive a press (several overlays may hold
    // a button of the same name, only one of them shown), or the first active one of that name.
    GameObject* findPressable(const std::string& name) const;
    // The centre of an object's rectangle in screen pixels (origin bottom-left).
    Vector2 screenCenter(const GameObject& object) const;

    // Pointer travel in pixels before a drag begins.
    float pixelDragThreshold = 5.0f;

    // Key handlers registered by game code; each key goes to every handler in order.
    int addKeyHandler(std::function<void(const KeyEvent&)> handler);
    void removeKeyHandler(int token);

    // Whether the primary pointer went down during the current frame.
    bool primaryPressedThisFrame() const override { return primaryPressedThisFrame_; }
    // Forgets pointer state (objects of an unloaded scene).
    void reset() override;

private:
    struct Raw {
        enum class Kind { Down, Move, Up, Key } kind;
        int pointerId;
        Vector2 position;
        KeyEvent key;
    };
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        bool eligibleForClick = false;
    };
    void handleDown(PointerState& s, Vector2 p);
    void handleMove(PointerState& s, Vector2 p);
    void handleUp(PointerState& s, Vector2 p);
    void updateHover(PointerState& s, GameObject* over);

    Engine& engine_;
    std::vector<Raw> queue_;
    std::map<int, PointerState> pointers_;
    std::vector<std::pair<int, std::function<void(const KeyEvent&)>>> keyHandlers_;
    int nextKeyToken_ = 1;
    bool primaryPressedThisFrame_ = false;
};

} // namespace pw
