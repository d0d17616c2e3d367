// Keyboard play on the game screen: letters tap buttons, Backspace takes back, Enter moves on,
// Escape closes the store or the menu, 1 to 4 buy hints in the store.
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
    int token_ = 0;
};

} // namespace pw
