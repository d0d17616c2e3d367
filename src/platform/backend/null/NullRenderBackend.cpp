// The null renderer: remembers frames, approximates text widths, refuses screenshots.
#include "platform/backend/null/NullRenderBackend.h"

#include "platform/base/Log.h"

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

} // namespace pw
