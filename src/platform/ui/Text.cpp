// Draws a text label scaled from layout units to screen pixels; measures its preferred width.
#include "platform/ui/Text.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace pw {

float Text::preferredWidth() const {
    Engine* e = gameObject() ? gameObject()->engine() : Engine::current();
    if (!e) return 0.0f;
    float scale = gameObject() ? gameObject()->lossyScale().y : 1.0f;
    if (scale <= 0.0f) return 0.0f;
    return e->measureText(font, fontSize * scale, displayText()).x / scale;
}

void Text::draw(UiDrawContext& ctx) {
    std::string shown = displayText();
    if (shown.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    screenCorners(ctx.screenHeight, cmd.corners);
    cmd.color = drawColor(ctx.alpha);
    if (cmd.color.a <= 0.0f) return;
    cmd.rotationDegrees = screenRotation();
    cmd.text = std::move(shown);
    cmd.font = font;
    cmd.fontSize = fontSize * gameObject()->lossyScale().y;
    if (cmd.fontSize < 1.0f) return;
    cmd.align = alignment;
    cmd.wrap = wrap;
    cmd.bold = bold;
    ctx.list.commands.push_back(std::move(cmd));
}

} // namespace pw
