// The drawing side of a backend: draws a frame's list and measures text.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/core/DrawList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pw {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws one frame.
    virtual void render(const DrawList& list) = 0;
    // Size in pixels of a single line of text in the given font and pixel size.
    virtual Vector2 measureText(const std::string& font, float sizePx, const std::string& text) = 0;
    // The rectangle (top-left pixels, as if unrotated) that a text command's glyphs take when
    // drawn: laid out as the backend draws it (wrapped at the rectangle's width where the command
    // wraps) and aligned in the command's rectangle. This one approximates it (approximateBounds).
    virtual Rect textBounds(const DrawCommand& cmd);
    // Saves the last rendered frame as a PNG; false with a log line on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // The last rendered frame's pixels as 0xAARRGGBB, rows from the top; false (the default) when
    // the backend keeps no picture of it.
    virtual bool readPixels(std::vector<uint32_t>& out, int& width, int& height);

    // Where a block of text of a size lands in a command's rectangle by the command's alignment.
    static Rect alignedIn(const DrawCommand& cmd, Vector2 size);
    static Rect alignedIn(Vector2 centre, Vector2 frame, TextAlign align, Vector2 size);
    // Without the backend's own layout: the one line measured, broken into as many lines of the
    // rectangle's width as it needs where the command wraps.
    static Rect approximateBounds(const DrawCommand& cmd, Vector2 line);
};

} // namespace pw
