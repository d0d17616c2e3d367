// An object's place on a screen wider than tall (anchors, pivot, position and size), where its
// overlay is arranged in a wide, short panel; on other screens it keeps the place it has.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace pw {

class WideRect : public ComponentOf<WideRect> {
public:
    static constexpr const char* kTypeName = "WideRect";

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size;
    // On a wide screen the object's vertical list stands in this many columns (0: as authored).
    int columns = 0;

    // Moves the object to its wide place, noting the place it leaves.
    void applyWide();
    // Puts the object back where it was before applyWide (nothing when it is not in its wide place).
    void restore();
    bool isWide() const { return applied_; }
    // Makes the object taller by units, in its wide place too (a panel that gains an entry).
    static void growTaller(GameObject& object, float units);

private:
    bool applied_ = false;
    Vector2 keptAnchorMin_, keptAnchorMax_, keptPivot_, keptPosition_, keptSize_;
    int keptColumns_ = 1;
};

} // namespace pw
