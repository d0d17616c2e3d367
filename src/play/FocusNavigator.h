// Keyboard focus on the game screen: arrow keys over the 25 tiles and to the controls around
// them, Tab through every control a tap could reach (those of an open overlay only, while it
// covers the screen), Enter or Space presses the focused control as a tap would. The focus ring
// is drawn only once a key has moved the focus, and hidden again when the pointer is used.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/input/PointerEventData.h"

#include <vector>

namespace pw {

// Where an arrow key leads inside the 5 × 5 tile grid (tiles numbered 1 to 25 row by row):
// the neighbouring tile's number, or 0 when the key leaves the grid.
int tileGridNeighbour(int tileNumber, const std::string& arrowKey);

// The candidate nearest in an arrow's direction from a point (screen pixels, y up), preferring
// candidates in line with it; -1 when none lies that way.
int nearestInDirection(Vector2 from, const std::vector<Vector2>& candidates, const std::string& arrowKey);

class FocusNavigator : public ComponentOf<FocusNavigator> {
public:
    static constexpr const char* kTypeName = "FocusNavigator";

    // Configured: the ring drawn around the focused control, and the tile panel.
    GameObject* ring = nullptr;
    GameObject* tilePanel = nullptr;
    float ringPadding = 5.0f;  // layout units around the control

    // Handles a navigation key; true when the key was used (other keys go on to the game).
    bool handleKey(const KeyEvent& key);

    // The focused control (nullptr when none), and whether the ring is shown.
    GameObject* focused() const;
    bool ringShown() const { return shown_; }
    // The controls Tab runs through right now, in screen order.
    std::vector<GameObject*> focusables() const;
    // Presses a control through the click handlers a tap at its centre reaches (Enter on the
    // focused control, a press from the browser page's screen reader layer, Back).
    void press(GameObject* o);

    void Update() override;

private:
    bool isTile(const GameObject* o) const;
    bool isValid(GameObject* o) const;
    void focus(GameObject* o);
    void move(const std::string& arrowKey);
    void tab(bool backwards);
    void placeRing();

    ObjectHandle focused_;  // empty once the control is freed (its level or overlay went away)
    bool shown_ = false;
};

} // namespace pw
