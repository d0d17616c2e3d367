// Corner conversion from world space (y up) to the draw list's screen space (y down), and the
// start every graphic's draw command shares.
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"

namespace pw {

void Graphic::screenCorners(int screenHeight, Vector2 out[4]) const {
    Vector3 w[4];
    gameObject()->worldCorners(w);  // bottom-left, top-left, top-right, bottom-right
    auto flip = [&](Vector3 v) { return Vector2{v.x, static_cast<float>(screenHeight) - v.y}; };
    out[0] = flip(w[1]);
    out[1] = flip(w[2]);
    out[2] = flip(w[3]);
    out[3] = flip(w[0]);
}

float Graphic::screenRotation() const { return -gameObject()->rotation().zAngleDegrees(); }

bool Graphic::beginCommand(const UiDrawContext& ctx, DrawCommand::Kind kind, DrawCommand& cmd) const {
    cmd.kind = kind;
    screenCorners(ctx.screenHeight, cmd.corners);
    cmd.color = drawColor(ctx.alpha);
    if (cmd.color.a <= 0.0f) return false;
    cmd.rotationDegrees = screenRotation();
    return true;
}

} // namespace pw
