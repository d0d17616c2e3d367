// The rules of a screen that fits: looks at the frame on the screen now (its real text extents from
// the renderer, its rectangles) and lists what breaks a rule: text outside its box or over another
// text, a control cut by the screen's edge or in the notch, a control too small for a finger, a
// board smaller than the room allows or with empty bands, a tutorial card or arrow in the way, a
// text too small to read or too faint against what is drawn behind it, a control whose edge does
// not stand out from its surroundings.
#pragma once

#include "app/LayoutFault.h"
#include "platform/base/Rect.h"
#include "state/PlayerComfort.h"

#include <cstdint>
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
    // The smallest text: its font size (the em, as drawn, scales included) in CSS pixels. In the
    // game's font (Comfortaa Bold, capitals 781/1000 of the em by its OS/2 table) that is capitals
    // of 9.4 CSS pixels.
    static constexpr float kSmallestTextCss = PlayerComfort::kSmallestTextCss;
    // Contrast ratios (relative luminance, 1:1 to 21:1): text against what lies behind it, large
    // text (from kLargeTextCss up) and a control's edge against its surroundings.
    static constexpr float kTextContrast = 4.5f;
    static constexpr float kLargeTextContrast = 3.0f;
    static constexpr float kLargeTextCss = 18.0f;
    static constexpr float kEdgeContrast = 3.0f;

    // The contrast ratio of two opaque colours 0xRRGGBB.
    static float contrast(uint32_t a, uint32_t b);

    LayoutInspector(Engine& engine, RenderBackend& render);

    // The faults of the current frame, named by state.
    std::vector<LayoutFault> inspect(const std::string& state) const;

    // An object's on-screen rectangle (the box round its corners) in top-left pixels.
    Rect screenBox(const GameObject& object) const;

private:
    struct Context;
    void pictures(Context& c) const;
    void texts(Context& c) const;
    void readable(Context& c, size_t order, const Rect& glyphs) const;
    void edges(Context& c) const;
    void controls(Context& c) const;
    void board(Context& c) const;
    void tutorial(Context& c) const;

    Engine& engine_;
    RenderBackend& render_;
};

} // namespace pw
