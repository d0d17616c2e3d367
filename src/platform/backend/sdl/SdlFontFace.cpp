// One font file at one pixel size through FreeType: metrics, glyph boxes, bitmaps and pen positions
// by the rules SDL2_ttf lays text out with, so that text drawn from them looks as SDL2_ttf draws it.
#include "platform/backend/sdl/SdlFontFace.h"

#include "platform/base/Utf8.h"

#include <algorithm>
#include <cstring>

#ifdef PEEKWORD_HARFBUZZ
#include <hb-ft.h>
#include <hb.h>
#endif

namespace pw {

namespace {

// Hinting as SDL2_ttf loads every glyph: the normal target, embedded bitmaps where there are any.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// Rounds a 1/64-pixel value up to whole pixels: 64 gives 1, and 65 becomes 128 after adding 63,
// which gives 2.
long ceilPixels26(long v) { return SdlFontFace::floorPixels(v + 63); }

// The byte order marks that SDL2_ttf passes over.
bool isByteOrderMark(char32_t c) { return c == 0xFEFF || c == 0xFFFE; }

} // namespace

// Each failure path sets error and leaves no face behind. On success the new object owns the face
// and shares the bytes, which must stay in memory as long as the face does.
std::unique_ptr<SdlFontFace> SdlFontFace::open(FT_Library library, std::shared_ptr<const std::vector<uint8_t>> bytes,
                                               int sizePx, std::string& error) {
    FT_Face face = nullptr;
    if (!bytes || bytes->empty() ||
        FT_New_Memory_Face(library, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &face) != 0 || !face) {
        error = "not a font FreeType can read";
        return nullptr;
    }
    // The Unicode character map, UCS-4 before the others, as SDL2_ttf picks it.
    FT_CharMap found = nullptr;
    for (int i = 0; i < face->num_charmaps && !found; ++i)
        if (face->charmaps[i]->platform_id == 3 && face->charmaps[i]->encoding_id == 10) found = face->charmaps[i];
    // Runs only when no UCS-4 map was found, and takes the first Unicode or symbol map in the
    // font's own order. If this finds nothing either, the map FreeType chose by itself stays
    // selected.
    for (int i = 0; i < face->num_charmaps && !found; ++i) {
        const FT_CharMap m = face->charmaps[i];
        if ((m->platform_id == 3 && (m->encoding_id == 1 || m->encoding_id == 0)) ||
            (m->platform_id == 2 && m->encoding_id == 1) || m->platform_id == 0)
            found = m;
    }
    if (found) FT_Set_Charmap(face, found);
    // Width 0 means the same as the height, and resolution 0 means 72 dpi, where a point equals a
    // pixel. The size is therefore simply sizePx in 1/64 units. Faces with only fixed-size bitmaps
    // are refused.
    if (!FT_IS_SCALABLE(face) || FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(sizePx) * 64, 0, 0) != 0) {
        FT_Done_Face(face);
        error = "the font cannot be scaled to " + std::to_string(sizePx) + " pixels";
        return nullptr;
    }
    // Moving the shared pointer does not move the vector's data, so the address FreeType was given
    // stays valid.
    return std::unique_ptr<SdlFontFace>(new SdlFontFace(face, std::move(bytes), sizePx));
}

SdlFontFace::SdlFontFace(FT_Face face, std::shared_ptr<const std::vector<uint8_t>> bytes, int sizePx)
    : face_(face), bytes_(std::move(bytes)), sizePx_(sizePx) {
    // y_scale turns font units into 1/64 pixels. With 1000 units per em at 20 pixels, an ascender
    // of 930 is 18.6 pixels and rounds up to 19. The descender is normally negative, so
    // subtracting it adds the depth below the baseline.
    const FT_Fixed scale = face_->size->metrics.y_scale;
    ascent_ = static_cast<int>(ceilPixels26(FT_MulFix(face_->ascender, scale)));
    height_ = static_cast<int>(ceilPixels26(FT_MulFix(face_->ascender - face_->descender, scale)));
    lineSkip_ = static_cast<int>(ceilPixels26(FT_MulFix(face_->height, scale)));
    // Integer division: 25 pixels per em give 2 extra columns, and below 10 there are none, so
    // bold then looks like plain.
    overhang_ = face_->size->metrics.y_ppem / 10;
#ifdef PEEKWORD_HARFBUZZ
    hb_font_t* base = hb_ft_font_create(face_, nullptr);
    if (base) {
        // Hinted as the bitmaps are; the sub-font takes everything but the advances from it.
        hb_ft_font_set_load_flags(base, kLoadFlags);
        // One table serves all faces: it is built once and made immutable, and each face passes
        // itself as the callback data.
        static hb_font_funcs_t* const funcs = [] {
            hb_font_funcs_t* f = hb_font_funcs_create();
            hb_font_funcs_set_glyph_h_advances_func(f, advancesFor, nullptr, nullptr);
            hb_font_funcs_set_glyph_h_advance_func(f, advanceFor, nullptr, nullptr);
            hb_font_funcs_make_immutable(f);
            return f;
        }();
        // The sub-font holds its own reference to base, so the release below gives up only this
        // function's share.
        shaper_ = hb_font_create_sub_font(base);
        hb_font_destroy(base);
        hb_font_set_funcs(shaper_, funcs, this, nullptr);
    }
#endif
}

// The shaper goes before the face it reads from. bytes_ is a member and is destroyed after this
// body, so the font data outlives FT_Done_Face.
SdlFontFace::~SdlFontFace() {
#ifdef PEEKWORD_HARFBUZZ
    if (shaper_) hb_font_destroy(shaper_);
#endif
    for (auto& [index, outline] : outlines_) FT_Done_Glyph(outline);
    FT_Done_Face(face_);
}

#ifdef PEEKWORD_HARFBUZZ
// Goes through glyph(), so shaping also fills the plain glyph cache and later lookups of the same
// index cost nothing more. A glyph that cannot be loaded advances by 0.
int SdlFontFace::advanceFor(hb_font_t*, void* face, unsigned glyph, void*) {
    const Glyph* g = static_cast<SdlFontFace*>(face)->glyph(glyph, false);
    return g ? static_cast<int>(g->advance) : 0;
}

void SdlFontFace::advancesFor(hb_font_t* font, void* face, unsigned count, const unsigned* first, unsigned stride,
                              int* advances, unsigned advanceStride, void*) {
    for (unsigned i = 0; i < count; ++i) {
        *advances = advanceFor(font, face, *first, nullptr);
        // HarfBuzz gives both strides in bytes, so the pointers are stepped as char pointers.
        first = reinterpret_cast<const unsigned*>(reinterpret_cast<const char*>(first) + stride);
        advances = reinterpret_cast<int*>(reinterpret_cast<char*>(advances) + advanceStride);
    }
}
#endif

unsigned SdlFontFace::charIndex(char32_t c) {
    auto it = charIndices_.find(c);
    if (it != charIndices_.end()) return it->second;
    const unsigned index = FT_Get_Char_Index(face_, c);
    charIndices_.emplace(c, index);
    return index;
}

// The returned pointer stays valid for the life of the face, since the maps never erase an entry
// and growing an unordered_map does not move its elements. A failed load is not cached and is
// tried again on the next call.
const SdlFontFace::Glyph* SdlFontFace::glyph(unsigned index, bool bold) {
    // Bold asked of a face that is already bold shares the plain cache.
    const bool smear = smearsBold(bold);
    auto& cache = glyphs_[smear ? 1 : 0];
    auto it = cache.find(index);
    if (it != cache.end()) return &it->second;
    if (FT_Load_Glyph(face_, index, kLoadFlags) != 0) return nullptr;
    const FT_GlyphSlot slot = face_->glyph;
    FT_Glyph outline = nullptr;
    // The order of the tests matters: FT_Get_Glyph makes a copy that must be freed, so it is
    // called only when the map has no outline for this index and will take the copy.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && !outlines_.count(index) && FT_Get_Glyph(slot, &outline) == 0)
        outlines_.emplace(index, outline);
    Glyph g;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.rows = static_cast<int>(slot->bitmap.rows);
    g.width = static_cast<int>(slot->bitmap.width);
    if (g.left == 0 && g.top == 0 && g.rows == 0 && g.width == 0) {
        // Older FreeType leaves the box of an unrendered glyph empty: from the outline's metrics.
        const FT_Glyph_Metrics& m = slot->metrics;
        // The left edge rounds down and the right edge up, so partly covered columns count. A
        // bearing of 70 and a width of 600 give columns 1 to 11, a width of 10.
        const int minx = floorPixels(m.horiBearingX);
        const int maxx = static_cast<int>(ceilPixels26(m.horiBearingX + m.width));
        const int maxy = floorPixels(m.horiBearingY);
        const int miny = maxy - static_cast<int>(ceilPixels26(m.height));
        g.left = minx;
        g.top = maxy;
        g.rows = maxy - miny;
        g.width = maxx - minx;
    }
    g.advance = slot->metrics.horiAdvance;
    g.rsbDelta = slot->rsb_delta;
    g.lsbDelta = slot->lsb_delta;
    if (smear) {
        // overhang_ is in whole pixels, while the advance is in 1/64: an overhang of 2 adds 2 to
        // the width and 128 to the advance.
        g.width += overhang_;
        g.advance += static_cast<long>(overhang_) * 64;
    }
    return &cache.emplace(index, g).first->second;
}

bool SdlFontFace::render(unsigned index, bool bold, Bitmap& out) {
    out = Bitmap{};
    // The outline kept from loading the glyph, or the glyph loaded again.
    FT_Glyph rendered = nullptr;
    auto kept = outlines_.find(index);
    if (kept != outlines_.end()) {
        rendered = kept->second;
        // Taken out of the map first, because the conversion consumes the outline and the
        // destructor must not free it again. On failure the original is still ours, hence the
        // FT_Done_Glyph below. A second render of the same index, say bold after plain, loads the
        // glyph anew.
        outlines_.erase(kept);
        if (FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            FT_Done_Glyph(rendered);
            return false;
        }
    } else {
        if (FT_Load_Glyph(face_, index, kLoadFlags) != 0) return false;
        const FT_GlyphSlot slot = face_->glyph;
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    }
    // Frees the converted glyph on every return below. It holds null when the bitmap lies in the
    // face's own slot, which FreeType owns.
    struct Release {
        FT_Glyph glyph;
        ~Release() {
            if (glyph) FT_Done_Glyph(glyph);
        }
    } release{rendered};
    const auto* bitmapGlyph = reinterpret_cast<const FT_BitmapGlyphRec*>(rendered);
    const FT_Bitmap& src = rendered ? bitmapGlyph->bitmap : face_->glyph->bitmap;
    out.left = rendered ? bitmapGlyph->left : face_->glyph->bitmap_left;
    out.top = rendered ? bitmapGlyph->top : face_->glyph->bitmap_top;
    out.width = static_cast<int>(src.width);
    // Decided before bold widens the glyph, so an empty glyph keeps zero rows and gets no
    // coverage.
    out.rows = out.width == 0 ? 0 : static_cast<int>(src.rows);
    const bool smear = smearsBold(bold);
    if (smear) out.width += overhang_;
    // The zero fill gives bold its blank columns on the right to spread into. The smear runs right
    // to left so that each column adds its neighbour's value from before the pass: 100, 50, 0
    // becomes 100, 150, 50.
    out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.rows), 0);
    for (int y = 0; y < out.rows; ++y) {
        const unsigned char* row = src.buffer + static_cast<long>(y) * src.pitch;
        uint8_t* dst = out.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width);
        if (src.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit per pixel, highest bit first: column 10 is bit 0x20 of the row's second
            // byte.
            for (unsigned x = 0; x < src.width; ++x) dst[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFF : 0x00;
        } else if (src.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::memcpy(dst, row, src.width);
        } else {
            return false;  // colour and sub-pixel bitmaps are not drawn
        }
        // Bold: each column adds the one to its left, as many times as the glyph widens.
        for (int pass = 1; smear && pass <= overhang_; ++pass)
            for (int x = out.width - 1; x > 0; --x) dst[x] = static_cast<uint8_t>(std::min(255, dst[x] + dst[x - 1]));
    }
    return true;
}

bool SdlFontFace::shapes() const {
#ifdef PEEKWORD_HARFBUZZ
    return shaper_ != nullptr;
#else
    return false;
#endif
}

// Clears out first, and on failure leaves in it the pens placed before the glyph that would not
// load.
bool SdlFontFace::pens(std::string_view utf8, bool bold, std::vector<Pen>& out) {
    out.clear();
    const long baseline = static_cast<long>(ascent_) * 64;
#ifdef PEEKWORD_HARFBUZZ
    if (shaper_) {
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
        hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
        hb_shape(shaper_, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        long x = 0;
        long y = 0;
        out.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            Pen p;
            // After shaping, this field holds a glyph index and no longer a character.
            p.index = info[i].codepoint;
            // Offsets shift this glyph alone, while advances move the pen for those that follow.
            // HarfBuzz counts y upwards, so its offset is subtracted.
            p.x = x + pos[i].x_offset;
            p.y = y + baseline - pos[i].y_offset;
            x += pos[i].x_advance;
            y += pos[i].y_advance;
            p.end = x;
            out.push_back(p);
        }
        hb_buffer_destroy(buffer);
        return true;
    }
#endif
    // Glyph by glyph: the advances, the font's kerning table, and whole-pixel pen positions
    // nudged by the hinting's side shifts.
    const bool kerning = FT_HAS_KERNING(face_);
    long x = 0;
    long advance = 0;
    unsigned previous = 0;
    long previousDelta = 0;
    bool first = true;
    const auto* data = reinterpret_cast<const uint8_t*>(utf8.data());
    for (size_t at = 0; at < utf8.size();) {
        auto c = utf8::decodeOne(data, utf8.size(), at);
        if (!c) {
            // A byte that does not decode is drawn as the replacement character, and stepping over
            // it keeps the loop moving.
            c = U'\uFFFD';
            ++at;
        }
        if (isByteOrderMark(*c)) continue;
        const unsigned index = charIndex(*c);
        const Glyph* g = glyph(index, bold);
        if (!g) return false;
        // The previous glyph's advance is added only now, so that kerning and side shifts act on
        // the same sum before it is rounded.
        x += advance;
        advance = g->advance;
        if (kerning) {
            // Index 0 is the font's missing glyph, which takes no part in kerning.
            if (previous && index) {
                FT_Vector delta{};
                FT_Get_Kerning(face_, previous, index, FT_KERNING_UNFITTED, &delta);
                x += delta.x;
            }
            previous = index;
        }
        // The first glyph has no left neighbour to adjust to. After that, a difference of 40 pulls
        // the pen back one pixel and one of -40 pushes it on by one.
        if (first) {
            first = false;
        } else if (previousDelta - g->lsbDelta > 32) {
            x -= 64;
        } else if (previousDelta - g->lsbDelta < -31) {
            x += 64;
        }
        previousDelta = g->rsbDelta;
        // Rounds to the nearest whole pixel: 100 becomes 132, then 128, which is 2 pixels.
        x = (x + 32) & -64;
        out.push_back({index, x, baseline, x + advance});
    }
    return true;
}

} // namespace pw
