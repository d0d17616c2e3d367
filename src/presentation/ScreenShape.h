// The screen the game is laid out for: its size in pixels, pixels per CSS pixel and safe area, and
// what follows from them for the layout: the design units the game's screens are drawn in (the
// root canvas's layout units, scaled up where a finger would find the controls too small), the
// safe area and a finger's width in those units, and whether the board stands in two columns.
#pragma once

#include "platform/base/Insets.h"
#include "platform/base/Vector2.h"

namespace pw {

class Engine;

struct ScreenShape {
    // The root canvas's height in layout units.
    static constexpr float kReferenceHeight = 870.0f;
    // The short side of the smallest control of the game's screens, in design units.
    static constexpr float kTouch = 60.0f;
    // A finger's width in CSS pixels: the short side every control needs at the least.
    static constexpr float kFingerCss = 44.0f;

    int width = 0;   // pixels
    int height = 0;
    float ratio = 1.0f;  // pixels per CSS pixel
    Insets safe;         // pixels

    static ScreenShape of(const Engine& engine);

    // Two columns: a screen wider than tall.
    bool wide() const { return width > height; }
    // Screen pixels per layout unit of the root canvas.
    float pixelsPerUnit() const;
    // Design units per layout unit of the root canvas: 1, or more where kTouch layout units would
    // be narrower than a finger.
    float scale() const;
    // Screen pixels per design unit.
    float pixelsPerDesignUnit() const { return pixelsPerUnit() * scale(); }
    // The screen and its safe-area insets in design units.
    Vector2 designSize() const;
    Insets designSafe() const;
    // A finger's width in design units (at most kTouch).
    float designFinger() const;

    bool operator==(const ScreenShape&) const = default;
};

} // namespace pw
