// Keyboard play on the game screen: letters tap buttons, Backspace takes back, Enter moves on,
// Escape closes the store or the menu, 1 to 4 buy hints in the store; each only while a tap would
// reach its control.
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class KeyboardControls : public ComponentOf<KeyboardControls> {
public:
    static constexpr const char* kTypeName = "KeyboardControls";

    void Start() override;
    void OnDestroy() override;
    void handleKey(const KeyEvent& key);

private:
    // Whether a tap at the object's centre would reach it now (nothing covers it).
    bool reachable(const GameObject* o) const;
    int token_ = 0;
};

} // namespace pw
