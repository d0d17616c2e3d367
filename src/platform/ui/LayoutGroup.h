// The base of the layout groups: places the active children of its object inside its padding.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"
#include "platform/core/DrawList.h"

#include <vector>

namespace pw {

class LayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAlign childAlignment = TextAlign::UpperLeft;

    // Places the children. Run by the engine after a frame's update when something that decides
    // the layout changed (the active children, the group's size or its settings), so that a child
    // moved by code or by a drag stays where it was put until then.
    virtual void arrange() = 0;
    void arrangeIfChanged();
    // Forces the next layout pass to place the children again.
    void setDirty() { key_.clear(); }

protected:
    // Everything that decides where the children go; the group arranges again when it changes.
    virtual std::vector<float> layoutKey() const;
    std::vector<GameObject*> layoutChildren() const;
    // 0, 0.5 or 1 along x and y (y measured from the top) for the child alignment.
    Vector2 alignmentFactors() const;
    // Puts a child's rectangle at (x, y) from the parent's top-left corner, with a size.
    static void place(GameObject& child, float x, float yFromTop, float width, float height);

private:
    std::vector<float> key_;
};

} // namespace pw
