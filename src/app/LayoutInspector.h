// The rules of a screen that fits: looks at the frame on the screen now (its real text extents from
// the renderer, its rectangles) and lists what breaks a rule: text outside its box or over another
// text, a control cut by the screen's edge or in the notch, a control too small for a finger, a
// board smaller than the room allows or with empty bands, a tutorial card or arrow in the way.
#pragma once

#include "app/LayoutFault.h"
#include "platform/base/Rect.h"

#include <string>
#include <vector>

namespace pw {

class Engine;
class GameObject;
class RenderBackend;

class LayoutInspector {
public:
    // The smallest side of a control a finger presses, in CSS pixels (about 7 mm).
    static constexpr float kFingerCss = 44.0f;
    // The largest empty gap between two parts of the board, in CSS pixels.
    static constexpr float kBandCss = 32.0f;

    LayoutInspector(Engine& engine, RenderBackend& render);

    // The faults of the current frame, named by state.
    std::vector<LayoutFault> inspect(const std::string& state) const;

    // An object's on-screen rectangle (the box round its corners) in top-left pixels.
    Rect screenBox(const GameObject& object) const;

private:
    struct Context;
    void texts(Context& c) const;
    void controls(Context& c) const;
    void board(Context& c) const;
    void tutorial(Context& c) const;

    Engine& engine_;
    RenderBackend& render_;
};

} // namespace pw
