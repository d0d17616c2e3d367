// One font file at one pixel size through FreeType: the line metrics, each glyph's box, advance
// and coverage bitmap, and the pen positions of a run of text, all as SDL2_ttf computes them (the
// run shaped by HarfBuzz where the build has it, else advanced and kerned glyph by glyph).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#ifdef PEEKWORD_HARFBUZZ
struct hb_font_t;
#endif

namespace pw {

class SdlFontFace {
public:
    // A glyph's box in whole pixels (left and top from the pen position, y up) and its advance in
    // 1/64 pixels, widened when bold is drawn by smearing.
    struct Glyph {
        int left = 0;
        int top = 0;
        int width = 0;
        int rows = 0;
        long advance = 0;
        long lsbDelta = 0;  // hinting's shifts of the glyph's sides, for rounding pen positions
        long rsbDelta = 0;
    };
    // A glyph of a run at its pen position (1/64 pixels; y down from the line's top), and where the
    // pen stands after it.
    struct Pen {
        unsigned index = 0;
        long x = 0;
        long y = 0;
        long end = 0;
    };
    // A glyph's coverage, one byte per pixel, rows from the top; left and top place it from the pen.
    struct Bitmap {
        int left = 0;
        int top = 0;
        int width = 0;
        int rows = 0;
        std::vector<uint8_t> coverage;
    };

    // The face of a font file's bytes at a pixel size; nullptr with a message when FreeType refuses.
    static std::unique_ptr<SdlFontFace> open(FT_Library library, std::shared_ptr<const std::vector<uint8_t>> bytes,
                                             int sizePx, std::string& error);
    ~SdlFontFace();
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    // Whole pixels of a 1/64-pixel value, rounded down.
    static int floorPixels(long v) { return static_cast<int>((v & -64) / 64); }

    int sizePx() const { return sizePx_; }
    int ascent() const { return ascent_; }
    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }

    // The glyph's box and advance; nullptr when FreeType cannot load it. Loading hints the glyph
    // (the costly part); its hinted outline is kept until the glyph is rendered.
    const Glyph* glyph(unsigned index, bool bold);
    // Renders the glyph's coverage; false when FreeType cannot.
    bool render(unsigned index, bool bold, Bitmap& out);
    // The glyphs of a UTF-8 run and their pen positions; false when a glyph cannot be loaded.
    bool pens(std::string_view utf8, bool bold, std::vector<Pen>& out);
    // Whether runs are shaped (ligatures and the font's positioning tables) rather than placed
    // glyph by glyph.
    bool shapes() const;

private:
    SdlFontFace(FT_Face face, std::shared_ptr<const std::vector<uint8_t>> bytes, int sizePx);
    // Bold is drawn only for a face that is not bold already, by widening each glyph.
    bool smearsBold(bool bold) const { return bold && !(face_->style_flags & FT_STYLE_FLAG_BOLD); }
    unsigned charIndex(char32_t c);

    FT_Face face_;
    std::shared_ptr<const std::vector<uint8_t>> bytes_;  // FreeType reads the face from them
    int sizePx_;
    int ascent_ = 0;
    int height_ = 0;
    int lineSkip_ = 0;
    int overhang_ = 0;  // extra width of a smeared bold glyph
    std::unordered_map<unsigned, Glyph> glyphs_[2];  // plain, bold
    std::unordered_map<char32_t, unsigned> charIndices_;
    std::unordered_map<unsigned, FT_Glyph> outlines_;  // hinted outlines loaded and not yet rendered
#ifdef PEEKWORD_HARFBUZZ
    // The shaper: the font through FreeType, with the advances of this face's own hinted glyphs
    // (the same numbers FreeType gives it, without hinting each glyph a second time).
    hb_font_t* shaper_ = nullptr;
    static void advancesFor(hb_font_t*, void* face, unsigned count, const unsigned* first, unsigned stride,
                            int* advances, unsigned advanceStride, void*);
    static int advanceFor(hb_font_t*, void* face, unsigned glyph, void*);
#endif
};

} // namespace pw
