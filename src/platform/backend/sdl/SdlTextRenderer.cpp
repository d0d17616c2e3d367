// Text through SDL2_ttf: fonts by file and size, rendered strings kept in a bounded LRU cache.
#include "platform/backend/sdl/SdlTextRenderer.h"

#include "platform/base/Log.h"

#include <filesystem>

namespace pw {

SdlTextRenderer::SdlTextRenderer(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::error(std::string("Text rendering unavailable: ") + TTF_GetError());
}

SdlTextRenderer::~SdlTextRenderer() {
    clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

void SdlTextRenderer::clear() {
    for (auto& entry : lru_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    lru_.clear();
    index_.clear();
}

TTF_Font* SdlTextRenderer::fontFor(const std::string& font, int sizePx, bool bold) {
    if (!ttfReady_ || sizePx <= 0) return nullptr;
    const std::string name = font.empty() ? kDefaultFont : font;
    const std::string key = name + '\x1f' + std::to_string(sizePx) + (bold ? "b" : "");
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::filesystem::path file(name);
    if (file.is_relative()) file = std::filesystem::path(resourcesDir_) / file;
    TTF_Font* opened = TTF_OpenFont(file.string().c_str(), sizePx);
    if (!opened) {
        // Log each missing font file once, not once per size.
        bool seen = false;
        for (const auto& [k, f] : fonts_)
            if (!f && k.rfind(name + '\x1f', 0) == 0) seen = true;
        if (!seen) Log::error("Font could not be opened: " + file.string() + ": " + TTF_GetError());
    } else if (bold) {
        TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    }
    fonts_[key] = opened;
    return opened;
}

SdlTextRenderer::Rendered SdlTextRenderer::render(SDL_Renderer* renderer, const std::string& font, int sizePx,
                                                  bool bold, const std::string& text, int wrapLength,
                                                  int wrapAlign, bool wrapped) {
    if (text.empty()) return {};
    const std::string key = (font.empty() ? std::string(kDefaultFont) : font) + '\x1f' + std::to_string(sizePx) +
                            (bold ? "b" : "") + '\x1f' + (wrapped ? std::to_string(wrapLength) : "-") + '\x1f' +
                            std::to_string(wrapAlign) + '\x1f' + text;
    auto hit = index_.find(key);
    if (hit != index_.end()) {
        lru_.splice(lru_.begin(), lru_, hit->second);
        return hit->second->rendered;
    }
    TTF_Font* f = fontFor(font, sizePx, bold);
    if (!f) return {};
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapped) {
        TTF_SetFontWrappedAlign(f, wrapAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                   : wrapAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT);
        surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapLength));
    } else {
        surface = TTF_RenderUTF8_Blended(f, text.c_str(), white);
    }
    if (!surface) {
        Log::error(std::string("Text could not be rendered: ") + TTF_GetError());
        return {};
    }
    Rendered r;
    r.texture = SDL_CreateTextureFromSurface(renderer, surface);
    r.width = surface->w;
    r.height = surface->h;
    SDL_FreeSurface(surface);
    if (!r.texture) return {};
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    lru_.push_front({key, r});
    index_[key] = lru_.begin();
    while (lru_.size() > kCacheLimit) {
        if (lru_.back().rendered.texture) SDL_DestroyTexture(lru_.back().rendered.texture);
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return r;
}

Vector2 SdlTextRenderer::measure(const std::string& font, int sizePx, bool bold, const std::string& text) {
    TTF_Font* f = fontFor(font, sizePx, bold);
    if (!f) return {};
    int w = 0;
    int h = 0;
    if (text.empty()) return {0.0f, static_cast<float>(TTF_FontHeight(f))};
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

} // namespace pw
