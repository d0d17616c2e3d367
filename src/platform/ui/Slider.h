// A horizontal slider: value in a range, set by pressing or dragging, with a change event.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/UiEvent.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class Slider : public ComponentOf<Slider>, public IPointerDownHandler, public IDragHandler,
               public IBeginDragHandler, public IEndDragHandler {
public:
    static constexpr const char* kTypeName = "Slider";

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    UiEvent onValueChanged;       // bound operations taking a number receive the new value
    GameObject* fillRect = nullptr;   // stretched from the left to the value
    GameObject* handleRect = nullptr; // placed at the value

    float value() const { return value_; }
    // Sets the value (clamped, rounded for whole numbers); notifies when it changed.
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    void Start() override { updateVisuals(); }
    void OnPointerDown(PointerEventData& e) override { setFromPointer(e); }
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override { setFromPointer(e); }
    void OnEndDrag(PointerEventData&) override {}

    float configuredValue = 0.0f;  // the value set in the scene
    // The scene's value, unless code has set one already (a slider on a page not shown yet).
    void Awake() override {
        if (!valueSet_) SetValueWithoutNotify(configuredValue);
    }

private:
    float clampValue(float v) const;
    void setFromPointer(const PointerEventData& e);
    void updateVisuals();
    float value_ = 0.0f;
    bool valueSet_ = false;
};

} // namespace pw
