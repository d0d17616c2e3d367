// A pressable button: click listeners and bound calls, interactable flag, pressed/disabled tints.
#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/UiEvent.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class Graphic;

class Button : public ComponentOf<Button>, public IPointerClickHandler, public IPointerDownHandler,
               public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "Button";

    bool interactable = true;
    UiEvent onClick;
    Graphic* targetGraphic = nullptr;  // defaults to the graphic on the same object
    Color normalColor = Color::white();
    Color pressedColor = Color::from255(200, 200, 200);
    Color disabledColor = Color::from255(200, 200, 200, 128);

    // Interactable and not inside a non-interactable canvas group.
    bool IsInteractable() const;

    void Awake() override;
    void Update() override;
    void OnPointerClick(PointerEventData&) override;
    void OnPointerDown(PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(PointerEventData&) override { pressed_ = false; }
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace pw
