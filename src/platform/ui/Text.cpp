// Draws a text label scaled from layout units to screen pixels; measures its preferred width.
#include "platform/ui/Text.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pw {

float Text::preferredWidth() const {
    Engine* e = gameObject() ? gameObject()->engine() : Engine::current();
    if (!e) return 0.0f;
    float scale = gameObject() ? gameObject()->lossyScale().y : 1.0f;
    if (scale <= 0.0f) return 0.0f;
    return e->measureText(font, scaledFontSize() * scale, displayText()).x / scale;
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
    return lineWidth(*this, joined, scaledFontSize()) <= gameObject()->width() ? joined : shown;
}

float Text::largestFitting(float start, bool wrapped) const {
    Engine* e = gameObject()->engine();
    if (!e) return start;
    // Measured at the scale of the label's canvas, so that a panel's show animation changes nothing.
    const GameObject* canvas = gameObject();
    while (canvas->parent() && !canvas->GetComponent<Canvas>()) canvas = canvas->parent();
    const float k = canvas->lossyScale().y;
    const Rect r = gameObject()->rect();
    Fit want{fittedText(), start, r.width * k, r.height * k, wrapped, start};
    if (want == lastFit_) return lastFit_.size;
    if (k > 0.0f && want.width > 0.0f && want.height > 0.0f && !want.text.empty()) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.corners[0] = {0, 0};
        cmd.corners[1] = {want.width, 0};
        cmd.corners[2] = {want.width, want.height};
        cmd.corners[3] = {0, want.height};
        cmd.text = want.text;
        cmd.font = font;
        cmd.bold = bold;
        cmd.align = alignment;
        cmd.wrap = wrapped;
        auto fits = [&](int px) {
            cmd.fontSize = static_cast<float>(px);
            const Rect b = e->textBounds(cmd);
            return b.height <= want.height + 0.5f && b.width <= want.width + 0.5f;
        };
        // The size as drawn: whole pixels, down from the start.
        int hi = static_cast<int>(std::floor(start * k + 0.01f));
        if (start >= scaledFontSize()) hi = static_cast<int>(std::lround(start * k));
        if (!fits(hi)) {
            int lo = std::max(1, static_cast<int>(std::lround(start * k * 0.4f)));
            --hi;
            while (lo < hi) {
                const int mid = (lo + hi + 1) / 2;
                if (fits(mid)) lo = mid;
                else hi = mid - 1;
            }
            want.size = static_cast<float>(lo) / k;
        }
    }
    lastFit_ = want;
    return want.size;
}

float Text::fittedFontSize() const {
    if (fitWrapped && wrap && gameObject()) return largestFitting(scaledFontSize(), true);
    if (!shrinkToFit || !gameObject()) return scaledFontSize();
    float size = scaledFontSize();
    auto lines = linesOf(fittedText());
    float widest = 0.0f;
    for (const auto& line : lines) widest = std::max(widest, lineWidth(*this, line, scaledFontSize()));
    float w = gameObject()->width(), h = gameObject()->height();
    if (widest > w && widest > 0.0f) size *= w / widest;
    // A line takes about 1.2 em; accents and rings reach above the capitals.
    float tall = static_cast<float>(lines.size()) * 1.25f;
    if (h > 0.0f && size * tall > h) size = h / tall;
    // What the backend really draws at that size decides: a pixel less where it still overflows.
    return largestFitting(size, wrap);
}

void Text::draw(UiDrawContext& ctx) {
    std::string shown = fittedText();
    if (shown.empty()) return;
    DrawCommand cmd;
    if (!beginCommand(ctx, DrawCommand::Kind::Text, cmd)) return;
    cmd.text = std::move(shown);
    cmd.font = font;
    const float size = fittedFontSize();
    cmd.fontSize = size * gameObject()->lossyScale().y;
    // A text drawn smaller to fit goes down to whole pixels, as the backend draws whole sizes.
    if (size < scaledFontSize()) cmd.fontSize = std::floor(cmd.fontSize + 0.01f);
    if (cmd.fontSize < 1.0f) return;
    cmd.align = alignment;
    cmd.wrap = wrap;
    cmd.bold = bold;
    // One line drawn smaller to fit is measured once more at the label's own scale (which a scaled
    // panel can set apart from its canvas's): a pixel less while it is still wider than its box.
    if (shrinkToFit && !wrap) {
        Engine* e = gameObject()->engine();
        const float across = std::hypot(cmd.corners[1].x - cmd.corners[0].x, cmd.corners[1].y - cmd.corners[0].y);
        for (int i = 0; e && i < 8 && cmd.fontSize > 1.0f && e->textBounds(cmd).width > across + 0.5f; ++i)
            cmd.fontSize = std::floor(cmd.fontSize - 0.5f);
    }
    ctx.list.commands.push_back(std::move(cmd));
}

} // namespace pw
