// Back on a phone (the browser's history): closes the top overlay of the game screen as its own
// close control does, and tells whether one is open.
#pragma once

#include <string>

namespace pw {

class Engine;
class GameObject;

class OverlayBack {
public:
    // The name of the top overlay that is open (the large picture, the gallery, the language page,
    // the menu, the store, the daily's result, a dialog or an advert), or "" when none is.
    static std::string topOverlay(Engine& engine);
    // Closes the top overlay by pressing its close control as a tap would (the gallery goes back
    // to the menu's main page, the large picture to the gallery). False when none is open, when
    // its control takes no press now (an advert still counting down) or when the overlay is a
    // question that must be answered (the privacy dialog): Back then keeps it.
    static bool closeTop(Engine& engine);
    // Whether the object is shown: active, and every canvas on it and above it enabled.
    static bool shown(const GameObject& object);
};

} // namespace pw
