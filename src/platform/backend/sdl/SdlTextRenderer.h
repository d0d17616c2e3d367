// Text from a glyph atlas: fonts read once per file, faces by file and pixel size, each string's
// layout and size kept in bounded caches, glyphs rendered once into the atlas. Text whose size
// changes from one drawn frame to the next (an animation) is drawn from a few fixed sizes, scaled.
#pragma once

#include "platform/backend/sdl/SdlFontFace.h"
#include "platform/backend/sdl/SdlGlyphAtlas.h"
#include "platform/backend/sdl/SdlTextLayout.h"
#include "platform/base/Vector2.h"

#include <SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pw {

class SdlTextRenderer {
public:
    // The font used when a text names none, relative to the resources folder.
    static constexpr const char* kDefaultFont = "fonts/Comfortaa-Bold.ttf";
    // Laid-out strings kept (the most recently drawn).
    static constexpr std::size_t kCacheLimit = 256;
    // Font faces (a file at a pixel size) kept open.
    static constexpr std::size_t kFaceLimit = 16;

    // A text as it is drawn this frame: its layout at the size its glyphs come in, and the scale
    // from that size to the asked one (1: drawn at the asked size).
    struct Shown {
        const SdlTextLayout* layout = nullptr;
        int fontId = 0;
        int sizePx = 0;
        bool bold = false;
        float scale = 1.0f;
    };

    explicit SdlTextRenderer(std::string resourcesDir);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // Lays out a text to draw at sizePx: on one line, or broken into lines at newlines and, when
    // wrap is set and the line is wider than boxWidth pixels, within boxWidth; the lines aligned
    // by wrapAlign (0 left, 1 centre, 2 right). False when there is nothing to draw (a missing
    // font, no width).
    bool prepare(const std::string& font, int sizePx, bool bold, const std::string& text, bool wrap, float boxWidth,
                 int wrapAlign, Shown& out);
    // A glyph of a prepared text, rendered into the atlas on first use; nullptr when it has none.
    const SdlGlyphAtlas::Entry* glyph(SDL_Renderer* renderer, const Shown& shown, unsigned glyph);
    SDL_Texture* page(int index) const { return atlas_.page(index); }
    // Width and height of a single line of text; zero when the font is missing.
    Vector2 measure(const std::string& font, int sizePx, bool bold, const std::string& text);

    // A drawn frame begins and ends: whether the frame drew a text scaled from another size (it
    // is drawn again at its own size once the size holds still).
    void beginFrame();
    bool endFrame();

    std::size_t cachedCount() const { return lru_.size(); }
    const SdlGlyphAtlas& atlas() const { return atlas_; }
    // Frees the atlas's textures and the layouts (before the renderer goes away).
    void clear();

    // The size an animated text's glyphs are drawn from: the smallest of a few fixed sizes that is
    // at least sizePx (the largest for text larger than all of them).
    static int stepSizeFor(int sizePx);

private:
    struct FontFile {
        int id = 0;
        std::shared_ptr<const std::vector<uint8_t>> bytes;  // nullptr: could not be read
    };
    const FontFile* fontFile(const std::string& font);
    SdlFontFace* face(const FontFile& file, int sizePx);
    const SdlTextLayout& layout(SdlFontFace& face, const FontFile& file, bool bold, const std::string& text,
                                bool wrapped, int wrapLength, int wrapAlign);
    Vector2 measure(const FontFile& file, int sizePx, bool bold, const std::string& text);

    std::string resourcesDir_;
    FT_Library library_ = nullptr;
    std::map<std::string, FontFile> fonts_;
    std::vector<const FontFile*> filesById_;
    struct OpenFace {
        uint64_t key;
        std::unique_ptr<SdlFontFace> face;
    };
    std::list<OpenFace> faces_;  // most recently used first
    struct CacheEntry {
        std::string key;
        SdlTextLayout layout;
    };
    std::list<CacheEntry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> index_;
    std::unordered_map<std::string, Vector2> sizes_;  // single-line sizes
    // The sizes each text (font, style, string) was drawn at in the last drawn frame and this one.
    std::unordered_map<std::string, std::vector<int>> drawnBefore_, drawnNow_;
    bool scaledThisFrame_ = false;
    SdlGlyphAtlas atlas_;
};

} // namespace pw
