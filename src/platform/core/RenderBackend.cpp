// The backend-independent part of drawing text: where a laid-out block sits in its rectangle.
#include "platform/core/RenderBackend.h"

#include <algorithm>
#include <cmath>

namespace pw {

Rect RenderBackend::textBounds(const DrawCommand& cmd) { return approximateBounds(cmd, measureText(cmd.font, cmd.fontSize, cmd.text)); }

bool RenderBackend::readPixels(std::vector<uint32_t>& out, int& width, int& height) {
    out.clear();
    width = height = 0;
    return false;
}

Rect RenderBackend::approximateBounds(const DrawCommand& cmd, Vector2 line) {
    // Lines wrapped at the rectangle's width, each as high as the one line measured.
    const float frame = (cmd.corners[1] - cmd.corners[0]).magnitude();
    float lines = 1.0f;
    for (char c : cmd.text)
        if (c == '\n') lines += 1.0f;
    if (cmd.wrap && frame > 0.0f && line.x > frame) {
        lines = std::max(lines, std::ceil(line.x / frame));
        line.x = frame;
    }
    return alignedIn(cmd, {line.x, line.y * lines});
}

Rect RenderBackend::alignedIn(const DrawCommand& cmd, Vector2 size) {
    const Vector2* c = cmd.corners;
    const Vector2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    return alignedIn(centre, {(c[1] - c[0]).magnitude(), (c[3] - c[0]).magnitude()}, cmd.align, size);
}

Rect RenderBackend::alignedIn(Vector2 centre, Vector2 frame, TextAlign align, Vector2 size) {
    const int a = static_cast<int>(align);
    const int horizontal = a % 3;  // 0 left, 1 centre, 2 right
    const int vertical = a / 3;    // 0 upper, 1 middle, 2 lower
    const float lx = horizontal == 0 ? -frame.x * 0.5f : horizontal == 1 ? -size.x * 0.5f : frame.x * 0.5f - size.x;
    const float ly = vertical == 0 ? -frame.y * 0.5f : vertical == 1 ? -size.y * 0.5f : frame.y * 0.5f - size.y;
    return {centre.x + lx, centre.y + ly, size.x, size.y};
}

} // namespace pw
