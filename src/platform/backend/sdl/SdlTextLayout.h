// Text laid out as SDL2_ttf renders it into one picture: the picture's size and where each glyph
// goes in it, on one line or wrapped at a width with its lines aligned; and the size of one line.
#pragma once

#include "platform/backend/sdl/SdlFontFace.h"

#include <string_view>
#include <vector>

namespace pw {

struct SdlTextLayout {
    // A glyph at its pen position in whole pixels from the picture's top left: its bitmap goes at
    // x + left, y - top (SdlFontFace::Bitmap), cut to the picture.
    struct Piece {
        unsigned glyph = 0;
        int x = 0;
        int y = 0;
    };
    int width = 0;
    int height = 0;
    std::vector<Piece> pieces;

    bool empty() const { return width <= 0 || height <= 0; }

    // The size of the text as one line (newlines are glyphs like any other); false when a glyph
    // cannot be loaded.
    static bool size(SdlFontFace& face, bool bold, std::string_view text, int& width, int& height);
    // The text on one line; empty when it has no width.
    static SdlTextLayout line(SdlFontFace& face, bool bold, std::string_view text);
    // The text broken into lines at newlines and, when wrapLength > 0, after the last space, tab or
    // line break that keeps a line within wrapLength pixels (within a word where none does); align:
    // 0 left, 1 centre, 2 right. Empty when it has no width.
    static SdlTextLayout wrapped(SdlFontFace& face, bool bold, std::string_view text, int wrapLength, int align);
};

} // namespace pw
