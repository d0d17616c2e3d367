// Draws a text label scaled from layout units to screen pixels; measures its preferred width.
#include "platform/ui/Text.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace pw {

float Text::preferredWidth() const {
    Engine* e = gameObject() ? gameObject()->engine() : Engine::current();
    if (!e) return 0.0f;
    float scale = gameObject() ? gameObject()->lossyScale().y : 1.0f;
    if (scale <= 0.0f) return 0.0f;
    return e->measureText(font, fontSize * scale, displayText()).x / scale;
}

namespace {
std::vector<std::string> linesOf(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n') out.emplace_back();
        else out.back() += c;
    }
    return out;
}
} // namespace

// Width of one line at a size, in layout units.
static float lineWidth(const Text& t, const std::string& line, float size) {
    Engine* e = t.gameObject() ? t.gameObject()->engine() : Engine::current();
    float scale = t.gameObject() ? t.gameObject()->lossyScale().y : 1.0f;
    if (!e || scale <= 0.0f) return 0.0f;
    return e->measureText(t.font, size * scale, line).x / scale;
}

std::string Text::fittedText() const {
    std::string shown = displayText();
    if (!joinLinesWhenFits || shown.find('\n') == std::string::npos || !gameObject()) return shown;
    std::string joined = shown;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    return lineWidth(*this, joined, fontSize) <= gameObject()->width() ? joined : shown;
}

float Text::fittedFontSize() const {
    if (!shrinkToFit || !gameObject()) return fontSize;
    float size = fontSize;
    auto lines = linesOf(fittedText());
    float widest = 0.0f;
    for (const auto& line : lines) widest = std::max(widest, lineWidth(*this, line, fontSize));
    float w = gameObject()->width(), h = gameObject()->height();
    if (widest > w && widest > 0.0f) size *= w / widest;
    // A line takes about 1.2 em; accents and rings reach above the capitals.
    float tall = static_cast<float>(lines.size()) * 1.25f;
    if (h > 0.0f && size * tall > h) size = h / tall;
    return size;
}

void Text::draw(UiDrawContext& ctx) {
    std::string shown = fittedText();
    if (shown.empty()) return;
    DrawCommand cmd;
    if (!beginCommand(ctx, DrawCommand::Kind::Text, cmd)) return;
    cmd.text = std::move(shown);
    cmd.font = font;
    cmd.fontSize = fittedFontSize() * gameObject()->lossyScale().y;
    if (cmd.fontSize < 1.0f) return;
    cmd.align = alignment;
    cmd.wrap = wrap;
    cmd.bold = bold;
    ctx.list.commands.push_back(std::move(cmd));
}

} // namespace pw
