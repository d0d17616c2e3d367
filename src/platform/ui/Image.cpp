// Draws an image: the picture (or a plain quad) fitted, filled or nine-sliced inside its rectangle.
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace pw {

void Image::draw(UiDrawContext& ctx) {
    DrawCommand cmd;
    if (!beginCommand(ctx, DrawCommand::Kind::Quad, cmd)) return;
    if (sprite) cmd.texture = sprite->file;
    if (type == Type::Filled) {
        cmd.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (cmd.fillAmount <= 0.0f) return;
    }
    if (type == Type::Sliced) {
        std::copy(border, border + 4, cmd.border);
        // Borders keep their size in layout units whatever the object's scale.
        float scale = gameObject()->lossyScale().x;
        cmd.borderScale = pixelsPerUnit > 0.0f ? scale / pixelsPerUnit : scale;
        cmd.fillCenter = fillCenter;
    }
    if (preserveAspect && sprite && sprite->width() > 0 && sprite->height() > 0) {
        // Shrink the rectangle around its centre to the picture's aspect ratio.
        Vector2* c = cmd.corners;
        Vector2 center = (c[0] + c[2]) * 0.5f;
        Vector2 ux = (c[1] - c[0]) * 0.5f;  // half width vector
        Vector2 uy = (c[3] - c[0]) * 0.5f;  // half height vector
        float w = ux.magnitude() * 2.0f, h = uy.magnitude() * 2.0f;
        float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
        float sx = 1.0f, sy = 1.0f;
        if (h > 0.0f && w / h > aspect) sx = (h * aspect) / w;
        else if (w > 0.0f) sy = (w / aspect) / h;
        ux = ux * sx;
        uy = uy * sy;
        c[0] = center - ux - uy;
        c[1] = center + ux - uy;
        c[2] = center + ux + uy;
        c[3] = center - ux + uy;
    }
    ctx.list.commands.push_back(std::move(cmd));
}

} // namespace pw
