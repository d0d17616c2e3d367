// The base of a row or a column of children with spacing (the horizontal and vertical layout groups).
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace pw {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Stretch children across the other axis; otherwise they keep their size.
    bool childForceExpandCross = false;
    // A column may flow into this many columns of equal width side by side (spacing between them):
    // the children fill the first top to bottom, then the next. A row ignores it.
    int columns = 1;

protected:
    void arrangeAlong(bool horizontal);
    std::vector<float> layoutKey() const override {
        std::vector<float> key = LayoutGroup::layoutKey();
        key.push_back(spacing);
        key.push_back(childForceExpandCross ? 1.0f : 0.0f);
        key.push_back(static_cast<float>(columns));
        return key;
    }
};

} // namespace pw
