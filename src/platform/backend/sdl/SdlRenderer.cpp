// Draws the engine's draw list with SDL_Renderer, into a window or an offscreen surface.
#include "platform/backend/sdl/SdlRenderer.h"

#include "platform/base/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace pw {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// A draw command's rectangle as centre, size and clockwise angle; mirrored when its corners
// run the other way round (a negative scale on one axis).
struct Frame {
    float cx = 0, cy = 0, w = 0, h = 0, angle = 0;
    bool mirrored = false;
};

Frame frameOf(const DrawCommand& cmd) {
    const Vector2* c = cmd.corners;
    Frame f;
    f.cx = (c[0].x + c[1].x + c[2].x + c[3].x) * 0.25f;
    f.cy = (c[0].y + c[1].y + c[2].y + c[3].y) * 0.25f;
    const Vector2 across = c[1] - c[0];
    const Vector2 down = c[3] - c[0];
    f.w = across.magnitude();
    f.h = down.magnitude();
    f.angle = f.w > 0.0f ? std::atan2(across.y, across.x) * 57.29578f : cmd.rotationDegrees;
    f.mirrored = across.x * down.y - across.y * down.x < 0.0f;
    return f;
}

// Draws one piece given in the frame's unrotated space (origin at the frame's centre). Unless snap
// is off (a piece of a scaled picture of text), an unrotated piece keeps to whole pixels.
void copyPiece(SDL_Renderer* r, SDL_Texture* t, const Frame& f, const SDL_Rect& src, float lx, float ly,
               float pw, float ph, bool snap = true) {
    if (pw <= 0.0f || ph <= 0.0f || src.w <= 0 || src.h <= 0) return;
    if (f.mirrored) ly = -ly - ph;
    const SDL_FRect dst{f.cx + lx, f.cy + ly, pw, ph};
    if (f.angle == 0.0f && !f.mirrored && !snap) {
        SDL_RenderCopyF(r, t, &src, &dst);
        return;
    }
    if (f.angle == 0.0f && !f.mirrored) {
        // Unrotated pieces snap to whole pixels edge by edge, so that the pieces of a nine-slice
        // (and neighbouring quads) meet without a seam.
        const float x0 = std::round(dst.x), y0 = std::round(dst.y);
        const SDL_FRect snapped{x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
        if (snapped.w > 0.0f && snapped.h > 0.0f) SDL_RenderCopyF(r, t, &src, &snapped);
        return;
    }
    const SDL_FPoint pivot{-lx, -ly};
    SDL_RenderCopyExF(r, t, &src, &dst, f.angle, &pivot, f.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

} // namespace

SdlRenderer::SdlRenderer(std::string resourcesDir)
    : resourcesDir_(resourcesDir), textures_(resourcesDir), text_(resourcesDir) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlRenderer::~SdlRenderer() { close(); }

void SdlRenderer::close() {
    lastValid_ = false;
    framesDrawn_ = 0;
    textures_.clear();
    text_.clear();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    window_ = nullptr;
}

bool SdlRenderer::openWindow(SDL_Window* window) {
    close();
    window_ = window;
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                   SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        Log::error(std::string("No renderer for the window: ") + SDL_GetError());
        window_ = nullptr;
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::info(std::string("Renderer: ") + info.name);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlRenderer::openOffscreen(int width, int height) {
    close();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::error(std::string("No offscreen renderer: ") + SDL_GetError());
        close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::resizeOffscreen(int width, int height) {
    if (!surface_ || (surface_->w == width && surface_->h == height)) return;
    openOffscreen(width, height);
}

void SdlRenderer::outputSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

bool SdlRenderer::ensureTarget() {
    if (!window_) return true;
    int w = 0;
    int h = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    outputSize(w, h);
    if (target_ && w == targetWidth_ && h == targetHeight_) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, w),
                                std::max(1, h));
    targetWidth_ = w;
    targetHeight_ = h;
    if (!target_) Log::error(std::string("No frame texture: ") + SDL_GetError());
    return target_ != nullptr;
}

namespace {

// An unrotated rectangle given by its corners (top-left, top-right, bottom-right, bottom-left).
bool axisAligned(const DrawCommand& cmd) {
    const Vector2* c = cmd.corners;
    return c[0].y == c[1].y && c[3].y == c[2].y && c[0].x == c[3].x && c[1].x == c[2].x && c[1].x >= c[0].x &&
           c[3].y >= c[0].y;
}

bool opaque(Color c) { return channel(c.a) == 255; }

} // namespace

size_t SdlRenderer::firstVisible(const DrawList& list, Color& clear) const {
    clear = list.clearColor;
    int w = 0, h = 0;
    outputSize(w, h);
    size_t first = 0;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawCommand::Kind::Quad || !c.texture.empty() || c.fillAmount < 1.0f || !opaque(c.color) ||
            !axisAligned(c))
            continue;
        if (c.corners[0].x <= 0.0f && c.corners[0].y <= 0.0f && c.corners[2].x >= static_cast<float>(w) &&
            c.corners[2].y >= static_cast<float>(h)) {
            clear = c.color;
            first = i + 1;
        }
    }
    return first;
}

void SdlRenderer::render(const DrawList& list) {
    if (!renderer_) return;
    // The picture on screen is this list already, unless it showed a text scaled from another
    // size that is now to be drawn at its own.
    if (lastValid_ && list == last_ && !textScaled_) return;
    // Straight into the window (no frame texture in between: in a browser, every change of the
    // target makes WebGL check the framebuffer, which waits for the GPU).
    draw(list);
    if (window_) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
    textures_.endFrame();
    textScaled_ = text_.endFrame();
    last_ = list;
    // A picture still on its way is asked for again by drawing the same list again.
    lastValid_ = !textures_.drewArriving();
    ++framesDrawn_;
}

void SdlRenderer::draw(const DrawList& list) {
    Color background;
    const size_t first = firstVisible(list, background);
    const SDL_Color clear = sdlColor(background);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    text_.beginFrame();
    for (size_t i = first; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.color.a <= 0.0f) continue;
        if (cmd.kind == DrawCommand::Kind::Text) drawText(cmd);
        else drawQuad(cmd);
    }
}

void SdlRenderer::drawColouredQuad(const DrawCommand& cmd, float fill) {
    const SDL_Color col = sdlColor(cmd.color);
    if (axisAligned(cmd)) {
        // A rectangle is a fill, snapped to whole pixels so that neighbouring quads leave no
        // seam; an opaque one replaces the pixels without blending.
        const float x0 = std::round(cmd.corners[0].x), y0 = std::round(cmd.corners[0].y);
        const float x1 = std::round(cmd.corners[0].x + (cmd.corners[1].x - cmd.corners[0].x) * fill);
        const float y1 = std::round(cmd.corners[3].y);
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    Vector2 c[4] = {cmd.corners[0], cmd.corners[1], cmd.corners[2], cmd.corners[3]};
    Vector2 top = c[0] + (c[1] - c[0]) * fill;
    Vector2 bottom = c[3] + (c[2] - c[3]) * fill;
    const SDL_Vertex v[4] = {
        {{c[0].x, c[0].y}, col, {0, 0}},
        {{top.x, top.y}, col, {0, 0}},
        {{bottom.x, bottom.y}, col, {0, 0}},
        {{c[3].x, c[3].y}, col, {0, 0}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::drawQuad(const DrawCommand& cmd) {
    const float fill = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    const SdlTextureCache::Entry* tex = cmd.texture.empty() ? nullptr : &textures_.get(renderer_, cmd.texture);
    if (!tex || !tex->texture) {
        drawColouredQuad(cmd, fill);
        return;
    }
    const Frame f = frameOf(cmd);
    if (f.w <= 0.0f || f.h <= 0.0f) return;
    const SDL_Color col = sdlColor(cmd.color);
    SDL_SetTextureColorMod(tex->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex->texture, col.a);
    // An opaque picture drawn without transparency is copied, not blended.
    SDL_SetTextureBlendMode(tex->texture, tex->opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    // Columns and rows of the picture (texture pixels) and of the destination (frame pixels):
    // one cell without borders, three by three with them.
    const float tw = static_cast<float>(tex->width);
    const float th = static_cast<float>(tex->height);
    float srcX[4] = {0, tw, tw, tw};
    float dstX[4] = {0, f.w, f.w, f.w};
    float srcY[4] = {0, th, th, th};
    float dstY[4] = {0, f.h, f.h, f.h};
    int cols = 1;
    int rows = 1;
    const float left = std::clamp(cmd.border[0], 0.0f, tw);
    const float bottom = std::clamp(cmd.border[1], 0.0f, th);
    const float right = std::clamp(cmd.border[2], 0.0f, tw - left);
    const float top = std::clamp(cmd.border[3], 0.0f, th - bottom);
    if (left + right + top + bottom > 0.0f) {
        const float s = std::max(cmd.borderScale, 0.0f);
        // Borders wider than the destination shrink together so that they still meet.
        const float sx = (left + right) * s > f.w ? f.w / ((left + right) * s) : 1.0f;
        const float sy = (top + bottom) * s > f.h ? f.h / ((top + bottom) * s) : 1.0f;
        cols = rows = 3;
        srcX[1] = left; srcX[2] = tw - right; srcX[3] = tw;
        dstX[1] = left * s * sx; dstX[2] = f.w - right * s * sx; dstX[3] = f.w;
        srcY[1] = top; srcY[2] = th - bottom; srcY[3] = th;
        dstY[1] = top * s * sy; dstY[2] = f.h - bottom * s * sy; dstY[3] = f.h;
    }
    const float cut = f.w * fill;
    for (int i = 0; i < cols; ++i) {
        float d0 = dstX[i], d1 = dstX[i + 1], s0 = srcX[i], s1 = srcX[i + 1];
        if (d0 >= cut) break;
        if (d1 > cut) {
            s1 = s0 + (s1 - s0) * (cut - d0) / (d1 - d0);
            d1 = cut;
        }
        for (int j = 0; j < rows; ++j) {
            // A frame's empty middle costs no blending.
            if (cols == 3 && i == 1 && j == 1 && !cmd.fillCenter) continue;
            const SDL_Rect src{static_cast<int>(std::lround(s0)), static_cast<int>(std::lround(srcY[j])),
                               static_cast<int>(std::lround(s1 - s0)),
                               static_cast<int>(std::lround(srcY[j + 1] - srcY[j]))};
            copyPiece(renderer_, tex->texture, f, src, d0 - f.w * 0.5f, dstY[j] - f.h * 0.5f, d1 - d0,
                      dstY[j + 1] - dstY[j]);
        }
    }
}

bool SdlRenderer::placeText(const DrawCommand& cmd, SdlTextRenderer::Shown& shown, Rect& at) {
    const int size = static_cast<int>(std::lround(cmd.fontSize));
    if (size <= 0) return false;
    const Frame f = frameOf(cmd);
    const int horizontal = static_cast<int>(cmd.align) % 3;  // 0 left, 1 centre, 2 right
    if (!text_.prepare(cmd.font, size, cmd.bold, cmd.text, cmd.wrap, f.w, horizontal, shown)) return false;
    // The text's picture (its layout's box) placed in the rectangle by the alignment; at its own
    // size on whole pixels.
    const float k = shown.scale;
    const Vector2 box{static_cast<float>(shown.layout->width) * k, static_cast<float>(shown.layout->height) * k};
    at = alignedIn({f.cx, f.cy}, {f.w, f.h}, cmd.align, box);
    if (k == 1.0f) {
        at.x = std::round(at.x);
        at.y = std::round(at.y);
    }
    return true;
}

void SdlRenderer::drawText(const DrawCommand& cmd) {
    SdlTextRenderer::Shown shown;
    Rect at;
    if (!placeText(cmd, shown, at)) return;
    const Frame f = frameOf(cmd);
    const SdlTextLayout& layout = *shown.layout;
    const float k = shown.scale;
    const bool snap = k == 1.0f;
    const float lx = at.x - f.cx;
    const float ly = at.y - f.cy;
    Frame unmirrored = f;
    unmirrored.mirrored = false;  // text always reads the right way round
    const SDL_Color col = sdlColor(cmd.color);
    for (const SdlTextLayout::Piece& piece : layout.pieces) {
        const SdlGlyphAtlas::Entry* glyph = text_.glyph(renderer_, shown, piece.glyph);
        if (!glyph || glyph->page < 0) continue;
        // The glyph's bitmap in the text's picture, cut to the picture.
        const int gx = piece.x + glyph->left;
        const int gy = piece.y - glyph->top;
        const int x0 = std::max(gx, 0), y0 = std::max(gy, 0);
        const int x1 = std::min(gx + glyph->rect.w, layout.width), y1 = std::min(gy + glyph->rect.h, layout.height);
        if (x1 <= x0 || y1 <= y0) continue;
        SDL_Texture* page = text_.page(glyph->page);
        SDL_SetTextureColorMod(page, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(page, col.a);
        const SDL_Rect src{glyph->rect.x + x0 - gx, glyph->rect.y + y0 - gy, x1 - x0, y1 - y0};
        copyPiece(renderer_, page, unmirrored, src, lx + static_cast<float>(x0) * k, ly + static_cast<float>(y0) * k,
                  static_cast<float>(x1 - x0) * k, static_cast<float>(y1 - y0) * k, snap);
    }
}

Rect SdlRenderer::textBounds(const DrawCommand& cmd) {
    SdlTextRenderer::Shown shown;
    Rect at;
    if (placeText(cmd, shown, at)) return at;
    const Frame f = frameOf(cmd);
    return {f.cx, f.cy, 0.0f, 0.0f};
}

Vector2 SdlRenderer::measureText(const std::string& font, float sizePx, const std::string& text) {
    return text_.measure(font, static_cast<int>(std::lround(sizePx)), false, text);
}

bool SdlRenderer::readPixels(std::vector<uint32_t>& out, int& width, int& height) {
    width = height = 0;
    if (!renderer_) return false;
    if (window_) {
        // A window keeps no picture of a frame once it is shown: the last frame is drawn again,
        // into a texture of the window's size, and read from there.
        if (framesDrawn_ == 0 || !ensureTarget()) return false;
        SDL_SetRenderTarget(renderer_, target_);
        draw(last_);
        text_.endFrame();
        width = targetWidth_;
        height = targetHeight_;
    } else {
        outputSize(width, height);
    }
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    const int ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4);
    if (window_) SDL_SetRenderTarget(renderer_, nullptr);
    if (ok != 0) {
        Log::error(std::string("Could not read the frame: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    std::vector<uint32_t> pixels;
    int w = 0;
    int h = 0;
    if (!readPixels(pixels, w, h)) {
        Log::error("Screenshot failed: nothing has been drawn");
        return false;
    }
    // The frame is opaque; keep the PNG opaque too.
    for (uint32_t& p : pixels) p |= 0xFF000000u;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!saved) Log::error("Screenshot could not be written to " + path + ": " + IMG_GetError());
    else Log::info("Screenshot saved: " + path);
    return saved;
}

} // namespace pw
