// A renderer that draws nothing: it keeps the last frame's draw list and which pictures it decoded.
#pragma once

#include "platform/core/RenderBackend.h"

#include <set>
#include <string>

namespace pw {

class NullRenderBackend : public RenderBackend {
public:
    void render(const DrawList& list) override;
    Vector2 measureText(const std::string& font, float sizePx, const std::string& text) override;
    bool saveScreenshot(const std::string& path) override;
    // The last frame in flat colours: each quad filled with its tint over its upright box (a
    // picture counts as its tint), texts left out; enough to tell what colour lies behind a text.
    bool readPixels(std::vector<uint32_t>& out, int& width, int& height) override;

    const DrawList& lastFrame() const { return last_; }
    int framesRendered() const { return frames_; }
    // Pictures a real backend would have decoded by now (first drawn).
    const std::set<std::string>& decodedTextures() const { return decoded_; }

private:
    DrawList last_;
    int frames_ = 0;
    std::set<std::string> decoded_;
};

} // namespace pw
