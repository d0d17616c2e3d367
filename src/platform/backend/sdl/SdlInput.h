// Maps SDL input events to the engine's raw pointer and key input (pixels, origin bottom-left).
#pragma once

#include "platform/base/Vector2.h"
#include "platform/input/PointerEventData.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace pw {

class EventSystem;

// One piece of raw input for the event system.
struct InputAction {
    enum class Kind { PointerDown, PointerMove, PointerUp, Key };
    Kind kind = Kind::PointerMove;
    int pointerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left, y up
    KeyEvent key;
};

class SdlInput {
public:
    // The mouse's pointer id; fingers take the lowest free id from 0 up.
    static constexpr int kMousePointerId = 0;

    // Window size in window coordinates and the drawable size in pixels (they differ on high-DPI
    // screens); mouse coordinates are scaled from the first to the second.
    void setViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // What one SDL event means for the engine (empty for events that carry no input). Mouse
    // events that SDL synthesises from touch are ignored, so a tap is one press.
    std::vector<InputAction> translate(const SDL_Event& event);
    // Hands actions to the event system.
    static void apply(const std::vector<InputAction>& actions, EventSystem& events);

    // Fingers currently down.
    size_t activeFingers() const { return fingers_.size(); }

private:
    Vector2 mouseToPixels(int x, int y) const;
    Vector2 fingerToPixels(float x, float y) const;
    int fingerPointerId(SDL_FingerID finger, bool allocate);

    int windowWidth_ = 540;
    int windowHeight_ = 960;
    int pixelWidth_ = 540;
    int pixelHeight_ = 960;
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace pw
