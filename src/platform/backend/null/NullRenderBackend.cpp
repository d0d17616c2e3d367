// The null renderer: remembers frames, approximates text widths, refuses screenshots.
#include "platform/backend/null/NullRenderBackend.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>

namespace pw {

// Stands in for drawing by keeping a copy of the newest list, a frame count and the texture paths
// seen across frames.
void NullRenderBackend::render(const DrawList& list) {
    last_ = list;
    ++frames_;
    for (auto& c : list.commands)
        if (!c.texture.empty()) decoded_.insert(c.texture);
}

Vector2 NullRenderBackend::measureText(const std::string&, float sizePx, const std::string& text) {
    size_t glyphs = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so "é" counts once: at 20 px it measures 11
    // by 24.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return {static_cast<float>(glyphs) * sizePx * 0.55f, sizePx * 1.2f};
}

bool NullRenderBackend::saveScreenshot(const std::string& path) {
    Log::info("no screenshot without a display backend: " + path);
    return false;
}

bool NullRenderBackend::readPixels(std::vector<uint32_t>& out, int& width, int& height) {
    width = last_.screenWidth;
    height = last_.screenHeight;
    if (frames_ == 0 || width <= 0 || height <= 0) {
        out.clear();
        return false;
    }
    const Color clear = last_.clearColor;
    std::vector<Color> picture(static_cast<size_t>(width) * static_cast<size_t>(height), clear);
    for (const DrawCommand& c : last_.commands) {
        if (c.kind != DrawCommand::Kind::Quad || c.color.a <= 0.0f) continue;
        float x0 = c.corners[0].x, x1 = x0, y0 = c.corners[0].y, y1 = y0;
        for (const Vector2& p : c.corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        x1 = x0 + (x1 - x0) * std::clamp(c.fillAmount, 0.0f, 1.0f);
        const int left = std::max(0, static_cast<int>(std::lround(x0))), right = std::min(width, static_cast<int>(std::lround(x1)));
        const int top = std::max(0, static_cast<int>(std::lround(y0))), bottom = std::min(height, static_cast<int>(std::lround(y1)));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                Color& p = picture[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                p = Color::Lerp(p, c.color, c.color.a);
                p.a = 1.0f;
            }
    }
    out.resize(picture.size());
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < picture.size(); ++i)
        out[i] = 0xFF000000u | byte(picture[i].r) << 16 | byte(picture[i].g) << 8 | byte(picture[i].b);
    return true;
}

} // namespace pw
