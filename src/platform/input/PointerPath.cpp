// Builds the positions of scripted taps and drags.
#include "platform/input/PointerPath.h"

namespace pw {

std::vector<Vector2> PointerPath::tap(Vector2 at) { return {at, at}; }

std::vector<Vector2> PointerPath::drag(Vector2 from, Vector2 to, float dragThreshold, int steps) {
    if (steps < 1) steps = 1;
    std::vector<Vector2> path{from};
    const Vector2 d = to - from;
    const float length = d.magnitude();
    if (length / static_cast<float>(steps) <= dragThreshold) {
        const Vector2 dir = length > 0.0f ? d / length : Vector2{1.0f, 0.0f};
        path.push_back(from + dir * (dragThreshold + 2.0f));
    }
    const Vector2 base = path.back();
    for (int i = 1; i <= steps; ++i) path.push_back(base + (to - base) * (static_cast<float>(i) / static_cast<float>(steps)));
    path.push_back(to);  // release where the last move ended
    return path;
}

} // namespace pw
