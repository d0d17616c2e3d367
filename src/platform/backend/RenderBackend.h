// The drawing side of a backend: draws a frame's list and measures text.
#pragma once

#include "platform/backend/DrawList.h"
#include "platform/base/Vector2.h"

#include <string>

namespace pw {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws one frame.
    virtual void render(const DrawList& list) = 0;
    // Size in pixels of a single line of text in the given font and pixel size.
    virtual Vector2 measureText(const std::string& font, float sizePx, const std::string& text) = 0;
    // Saves the last rendered frame as a PNG; false with a log line on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

} // namespace pw
