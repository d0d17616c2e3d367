// Draws the engine's draw list with SDL_Renderer, into a window or an offscreen surface.
#pragma once

#include "platform/backend/sdl/SdlTextRenderer.h"
#include "platform/backend/sdl/SdlTextureCache.h"
#include "platform/core/RenderBackend.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pw {

class SdlRenderer : public RenderBackend {
public:
    explicit SdlRenderer(std::string resourcesDir);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A hardware renderer for the window (software when none is available). Frames are drawn
    // straight into the window; reading the last frame back draws it again into a texture.
    bool openWindow(SDL_Window* window);
    // A software renderer on a surface of the given size: no window and no display needed.
    bool openOffscreen(int width, int height);
    bool isOpen() const { return renderer_ != nullptr; }
    bool offscreen() const { return surface_ != nullptr; }
    // Size of the drawing area in pixels.
    void outputSize(int& width, int& height) const;
    // Offscreen: a new surface of this size. (A window's size follows the window.)
    void resizeOffscreen(int width, int height);

    // Draws the list, unless it is the list drawn last and the picture on screen is still intact:
    // a frame in which nothing changes costs no drawing at all.
    void render(const DrawList& list) override;
    // The next render draws even an unchanged list (the window was uncovered or resized).
    void invalidate() { lastValid_ = false; }
    // Frames actually drawn (unchanged lists are not).
    long framesDrawn() const { return framesDrawn_; }
    // Whether any frame has been drawn into the current target.
    bool hasFrame() const { return framesDrawn_ > 0; }
    SdlTextureCache& textures() { return textures_; }
    Vector2 measureText(const std::string& font, float sizePx, const std::string& text) override;
    Rect textBounds(const DrawCommand& cmd) override;
    bool saveScreenshot(const std::string& path) override;

    // The last frame's pixels as 0xAARRGGBB, rows from the top.
    bool readPixels(std::vector<uint32_t>& out, int& width, int& height) override;
    SdlTextRenderer& text() { return text_; }

private:
    void close();
    // The window mode's texture of the window's size, for reading a frame back.
    bool ensureTarget();
    // Clears the current target and draws the list into it.
    void draw(const DrawList& list);
    void drawQuad(const DrawCommand& cmd);
    void drawColouredQuad(const DrawCommand& cmd, float fill);
    // The index of the first command to draw and the colour to clear with: a full-screen opaque
    // plain quad becomes the clear colour, and what lies under it is not drawn.
    size_t firstVisible(const DrawList& list, Color& clear) const;
    void drawText(const DrawCommand& cmd);
    // Lays out the command's string as drawn (wrapped where it wraps) and where its picture sits,
    // in screen pixels; false when there is nothing to draw.
    bool placeText(const DrawCommand& cmd, SdlTextRenderer::Shown& shown, Rect& at);

    std::string resourcesDir_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;  // window mode: a frame drawn again to be read back
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    SdlTextureCache textures_;
    SdlTextRenderer text_;
    DrawList last_;
    bool lastValid_ = false;
    bool textScaled_ = false;  // the last frame drew a text scaled from another size
    long framesDrawn_ = 0;
};

} // namespace pw
