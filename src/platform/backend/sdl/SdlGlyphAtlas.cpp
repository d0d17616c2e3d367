// Glyph pages: shelf packing with a clear pixel between glyphs (so that a glyph drawn scaled does
// not pick up its neighbours), pages added up to a limit, then a fresh start.
#include "platform/backend/sdl/SdlGlyphAtlas.h"

#include "platform/base/Log.h"

namespace pw {

namespace {

constexpr int kGap = 1;

uint64_t keyOf(int fontId, int sizePx, bool bold, unsigned glyph) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(fontId) & 0x7FFF) << 49) |
           (static_cast<uint64_t>(static_cast<uint32_t>(sizePx) & 0xFFFF) << 33) | (static_cast<uint64_t>(bold) << 32) |
           glyph;
}

} // namespace

SdlGlyphAtlas::~SdlGlyphAtlas() { clear(); }

void SdlGlyphAtlas::clear() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    pages_.clear();
    entries_.clear();
}

void SdlGlyphAtlas::restart() {
    std::vector<Uint32> blank(static_cast<size_t>(kPageSize) * kPageSize, 0x00FFFFFFu);
    for (Page& p : pages_) {
        SDL_UpdateTexture(p.texture, nullptr, blank.data(), kPageSize * 4);
        p.shelves.clear();
        p.top = 0;
    }
    entries_.clear();
}

bool SdlGlyphAtlas::addPage(SDL_Renderer* renderer) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!t) {
        Log::error(std::string("No texture for text: ") + SDL_GetError());
        return false;
    }
    // White everywhere, transparent until a glyph's coverage is written.
    std::vector<Uint32> blank(static_cast<size_t>(kPageSize) * kPageSize, 0x00FFFFFFu);
    SDL_UpdateTexture(t, nullptr, blank.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    pages_.push_back({t, {}, 0});
    return true;
}

bool SdlGlyphAtlas::placeIn(Page& p, int w, int h, int& x, int& y) {
    // The lowest shelf the glyph fits on without wasting more than a third of the shelf's height.
    for (Shelf& s : p.shelves)
        if (h <= s.height && h * 3 >= s.height * 2 && s.x + w <= kPageSize) {
            x = s.x;
            y = s.y;
            s.x += w + kGap;
            return true;
        }
    if (p.top + h > kPageSize || w > kPageSize) return false;
    p.shelves.push_back({p.top, h, w + kGap});
    x = 0;
    y = p.top;
    p.top += h + kGap;
    return true;
}

bool SdlGlyphAtlas::place(SDL_Renderer* renderer, int w, int h, int& page, int& x, int& y) {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (placeIn(pages_[i], w, h, x, y)) {
            page = static_cast<int>(i);
            return true;
        }
    if (static_cast<int>(pages_.size()) < kMaxPages && addPage(renderer) && placeIn(pages_.back(), w, h, x, y)) {
        page = static_cast<int>(pages_.size()) - 1;
        return true;
    }
    return false;
}

const SdlGlyphAtlas::Entry* SdlGlyphAtlas::get(SDL_Renderer* renderer, SdlFontFace& face, int fontId, unsigned glyph,
                                               bool bold) {
    const uint64_t key = keyOf(fontId, face.sizePx(), bold, glyph);
    auto it = entries_.find(key);
    if (it != entries_.end()) return &it->second;
    if (!face.render(glyph, bold, scratch_)) return nullptr;
    Entry e;
    e.left = scratch_.left;
    e.top = scratch_.top;
    const int w = scratch_.width;
    const int h = scratch_.rows;
    if (w > 0 && h > 0) {
        int page = 0, x = 0, y = 0;
        if (!place(renderer, w, h, page, x, y)) {
            // Every page is full: start again; the glyphs still drawn come back as they are asked for.
            restart();
            if (!place(renderer, w, h, page, x, y)) return nullptr;
        }
        pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = (Uint32{scratch_.coverage[i]} << 24) | 0x00FFFFFFu;
        e.page = page;
        e.rect = {x, y, w, h};
        SDL_UpdateTexture(pages_[static_cast<size_t>(page)].texture, &e.rect, pixels_.data(), w * 4);
    }
    return &entries_.emplace(key, e).first->second;
}

} // namespace pw
