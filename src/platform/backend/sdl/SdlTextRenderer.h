// Text through SDL2_ttf: fonts by file and size, rendered strings kept in a bounded LRU cache.
#pragma once

#include "platform/base/Vector2.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace pw {

class SdlTextRenderer {
public:
    // The font used when a text names none, relative to the resources folder.
    static constexpr const char* kDefaultFont = "fonts/Comfortaa-Bold.ttf";
    static constexpr std::size_t kCacheLimit = 256;

    // A rendered string: white glyphs with alpha, to be tinted with colour and alpha modulation.
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit SdlTextRenderer(std::string resourcesDir);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // The string rendered in the font at the pixel size; wrapLength > 0 wraps at that width in
    // pixels, 0 breaks only at newlines. wrapAlign: 0 left, 1 centre, 2 right.
    // texture is nullptr when the font is missing or the text is empty.
    Rendered render(SDL_Renderer* renderer, const std::string& font, int sizePx, bool bold,
                    const std::string& text, int wrapLength, int wrapAlign, bool wrapped);
    // Width and height of a single line of text; zero when the font is missing.
    Vector2 measure(const std::string& font, int sizePx, bool bold, const std::string& text);

    std::size_t cachedCount() const { return lru_.size(); }
    // Frees every rendered string (before the renderer goes away).
    void clear();

private:
    TTF_Font* fontFor(const std::string& font, int sizePx, bool bold);

    std::string resourcesDir_;
    bool ttfReady_ = false;
    std::map<std::string, TTF_Font*> fonts_;  // key: file, size, style; nullptr: failed to open
    struct CacheEntry {
        std::string key;
        Rendered rendered;
    };
    std::list<CacheEntry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> index_;
};

} // namespace pw
