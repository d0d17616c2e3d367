// What a screen's size, pixel ratio and safe area mean for the layout.
#include "presentation/ScreenShape.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace pw {

// Converts between screen pixels, the root canvas's layout units and design units, all derived
// from one snapshot of the engine's screen values.
ScreenShape ScreenShape::of(const Engine& engine) {
    return {engine.screenWidth(), engine.screenHeight(), engine.pixelRatio(), engine.safeArea()};
}

// A height of 0 counts as 1, which keeps the divisions by this result finite.
float ScreenShape::pixelsPerUnit() const { return std::max(1, height) / kReferenceHeight; }

// At height 435 and ratio 1 a finger spans 88 layout units, so the scale is 88 / 60, about 1.47;
// at height 870 it spans 44 and the scale stays 1.
float ScreenShape::scale() const {
    const float fingerUnits = kFingerCss * ratio / pixelsPerUnit();
    return std::max(1.0f, fingerUnits / kTouch);
}

Vector2 ScreenShape::designSize() const {
    const float k = pixelsPerDesignUnit();
    return {static_cast<float>(width) / k, static_cast<float>(height) / k};
}

Insets ScreenShape::designSafe() const { return safe.scaled(1.0f / pixelsPerDesignUnit()); }

float ScreenShape::designFinger() const { return kFingerCss * ratio / pixelsPerDesignUnit(); }

} // namespace pw
