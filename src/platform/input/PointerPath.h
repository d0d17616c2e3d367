// The pointer positions of a scripted tap or drag: press at the first, move through the middle
// ones, release at the last (one position a frame).
#pragma once

#include "platform/base/Vector2.h"

#include <vector>

namespace pw {

class PointerPath {
public:
    static constexpr int kDragSteps = 8;

    // Press and release at one point.
    static std::vector<Vector2> tap(Vector2 at);
    // Press at from, move in steps to to (the first move passes the drag threshold even for a
    // short drag), release at to.
    static std::vector<Vector2> drag(Vector2 from, Vector2 to, float dragThreshold, int steps = kDragSteps);
};

} // namespace pw
