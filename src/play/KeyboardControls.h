// Keyboard play on the game screen: letters tap buttons (passing over a locked slot that holds the
// typed letter), Backspace takes back, Enter moves on, Delete clears, 0 shuffles, Escape closes the
// store or the menu, 1 to 4 buy hints in the store; each only while a tap would reach its control.
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEventData.h"

#include <cstdint>
#include <set>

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
    // Typing a word over the answer row: when the next slot to type is locked and holds the typed
    // letter, the key passes over it (true: the key is used).
    bool passLockedSlot(char32_t wanted);
    int token_ = 0;
    std::set<uint64_t> passed_;  // the locked slots typed over, by the slot's object
};

} // namespace pw
