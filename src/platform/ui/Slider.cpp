// Slider maths: clamping, pointer-to-value mapping, and placing the fill and handle.
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace pw {

// Keeps a number within the range and mirrors it in the anchors of the fill and handle. Pointer
// input passes through setFromPointer to setValue, which stores it by way of
// SetValueWithoutNotify.
float Slider::clampValue(float v) const {
    // std::clamp needs ordered bounds, and minValue may be the larger.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = clampValue(v);
    valueSet_ = true;
    updateVisuals();
}

void Slider::setValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding, so a drag within the same whole number raises no
    // event.
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setFromPointer(const PointerEventData& e) {
    if (!interactable) return;
    Vector3 local = gameObject()->worldToLocal({e.position.x, e.position.y, 0});
    Rect r = gameObject()->rect();
    if (r.width <= 0.0f) return;
    float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0.0f, fillRect->anchorMin.y};
        fillRect->anchorMax = {t, fillRect->anchorMax.y};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, handleRect->anchorMin.y};
        handleRect->anchorMax = {t, handleRect->anchorMax.y};
    }
}

} // namespace pw
