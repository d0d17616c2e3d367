// The glyphs of every font and size that text is drawn with, rendered once into a few textures
// (pages) of white pixels with each glyph's coverage as alpha and packed in shelves; text is drawn
// as one textured piece per glyph.
#pragma once

#include "platform/backend/sdl/SdlFontFace.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pw {

class SdlGlyphAtlas {
public:
    static constexpr int kPageSize = 512;
    // Pages at the most; when they are full the atlas starts again empty.
    static constexpr int kMaxPages = 4;

    struct Entry {
        int page = -1;          // -1: a glyph with nothing to draw
        SDL_Rect rect{0, 0, 0, 0};  // the bitmap in its page
        int left = 0;           // the bitmap's offset from the pen position (y up)
        int top = 0;
    };

    SdlGlyphAtlas() = default;
    ~SdlGlyphAtlas();
    SdlGlyphAtlas(const SdlGlyphAtlas&) = delete;
    SdlGlyphAtlas& operator=(const SdlGlyphAtlas&) = delete;

    // The glyph of a face (fontId names the font file), rendered into a page on first use;
    // nullptr when it cannot be rendered or stored.
    const Entry* get(SDL_Renderer* renderer, SdlFontFace& face, int fontId, unsigned glyph, bool bold);
    SDL_Texture* page(int index) const { return pages_[static_cast<size_t>(index)].texture; }
    std::size_t pageCount() const { return pages_.size(); }
    std::size_t glyphCount() const { return entries_.size(); }
    // Frees the pages (before the renderer goes away) and forgets every glyph.
    void clear();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // where the next glyph goes
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int top = 0;  // below the last shelf
    };
    // A place for a w x h bitmap: page and top-left corner; false when every page is full.
    bool place(SDL_Renderer* renderer, int w, int h, int& page, int& x, int& y);
    bool placeIn(Page& p, int w, int h, int& x, int& y);
    bool addPage(SDL_Renderer* renderer);
    // Empties every page and forgets the glyphs, keeping the textures.
    void restart();

    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Entry> entries_;
    SdlFontFace::Bitmap scratch_;
    std::vector<Uint32> pixels_;
};

} // namespace pw
