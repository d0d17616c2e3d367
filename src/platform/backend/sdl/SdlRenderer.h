// Draws the engine's draw list with SDL_Renderer, into a window or an offscreen surface.
#pragma once

#include "platform/RenderBackend.h"
#include "platform/backend/sdl/SdlTextRenderer.h"
#include "platform/backend/sdl/SdlTextureCache.h"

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
    // into a texture and copied to the window, so the last frame can always be read back.
    bool openWindow(SDL_Window* window);
    // A software renderer on a surface of the given size: no window and no display needed.
    bool openOffscreen(int width, int height);
    bool isOpen() const { return renderer_ != nullptr; }
    bool offscreen() const { return surface_ != nullptr; }
    // Size of the drawing area in pixels.
    void outputSize(int& width, int& height) const;
    // Offscreen: a new surface of this size. (A window's size follows the window.)
    void resizeOffscreen(int width, int height);

    void render(const DrawList& list) override;
    Vector2 measureText(const std::string& font, float sizePx, const std::string& text) override;
    bool saveScreenshot(const std::string& path) override;

    // The last frame's pixels as 0xAARRGGBB, rows from the top.
    bool readPixels(std::vector<uint32_t>& out, int& width, int& height);
    SdlTextRenderer& text() { return text_; }

private:
    void close();
    bool ensureTarget();
    void drawQuad(const DrawCommand& cmd);
    void drawColouredQuad(const DrawCommand& cmd, float fill);
    void drawText(const DrawCommand& cmd);

    std::string resourcesDir_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;  // window mode: the frame, copied to the window on present
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    SdlTextureCache textures_;
    SdlTextRenderer text_;
};

} // namespace pw
