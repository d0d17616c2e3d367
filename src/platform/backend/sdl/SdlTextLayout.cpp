// Lines and wrapping by SDL2_ttf's rules (its surfaces' sizes, the offsets for glyphs that reach
// past the line's box, its line breaking and alignment), so that text placed from these layouts
// stands where SDL2_ttf's rendered strings stood.
#include "platform/backend/sdl/SdlTextLayout.h"

#include "platform/base/Utf8.h"

#include <algorithm>

namespace pw {

namespace {

// One run of text measured: its box, the offset that keeps glyphs left of or above the box's
// origin inside it, and the pen positions.
struct Run {
    int width = 0;
    int height = 0;
    int xstart = 0;
    int ystart = 0;
    std::vector<SdlFontFace::Pen> pens;
};

// Characters of UTF-8 text, as a count of lead bytes.
int characters(std::string_view text) {
    int n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Measures a run. With measureWidth > 0, *count is how many glyphs (all the text's characters
// when every glyph fits) keep the run within measureWidth pixels.
bool measure(SdlFontFace& face, bool bold, std::string_view text, Run& run, int measureWidth = 0,
             int* count = nullptr) {
    if (!face.pens(text, bold, run.pens)) return false;
    int minx = 0, maxx = 0, miny = 0, maxy = face.height();
    int fitting = 0;
    long end = 0;
    for (const SdlFontFace::Pen& p : run.pens) {
        const SdlFontFace::Glyph* g = face.glyph(p.index, bold);
        if (!g) return false;
        const int px = SdlFontFace::floorPixels(p.x) + g->left;
        const int py = SdlFontFace::floorPixels(p.y) - g->top;
        minx = std::min(minx, px);
        maxx = std::max(maxx, px + g->width);
        miny = std::min(miny, py);
        maxy = std::max(maxy, py + g->rows);
        end = p.end;
        if (measureWidth > 0) {
            const int reach = std::max(maxx, SdlFontFace::floorPixels(end)) - minx;
            if (reach <= measureWidth) ++fitting;
            if (reach >= measureWidth) break;
        }
    }
    // A run of spaces still has the width of its advances.
    maxx = std::max(maxx, SdlFontFace::floorPixels(end));
    run.xstart = minx < 0 ? -minx : 0;
    run.ystart = miny < 0 ? -miny : 0;
    run.width = maxx - minx;
    run.height = maxy - miny;
    if (count) {
        *count = face.shapes() && fitting == static_cast<int>(run.pens.size()) ? characters(text) : fitting;
    }
    return true;
}

void place(const Run& run, int x, int y, SdlTextLayout& out) {
    for (const SdlFontFace::Pen& p : run.pens)
        out.pieces.push_back({p.index, x + SdlFontFace::floorPixels(p.x), y + SdlFontFace::floorPixels(p.y)});
}

bool isDelimiter(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n'; }

} // namespace

bool SdlTextLayout::size(SdlFontFace& face, bool bold, std::string_view text, int& width, int& height) {
    Run run;
    if (!measure(face, bold, text, run)) return false;
    width = run.width;
    height = run.height;
    return true;
}

SdlTextLayout SdlTextLayout::line(SdlFontFace& face, bool bold, std::string_view text) {
    SdlTextLayout out;
    Run run;
    if (!measure(face, bold, text, run) || run.width == 0) return out;
    out.width = run.width;
    out.height = run.height;
    place(run, run.xstart, run.ystart, out);
    return out;
}

SdlTextLayout SdlTextLayout::wrapped(SdlFontFace& face, bool bold, std::string_view text, int wrapLength, int align) {
    SdlTextLayout out;
    Run whole;
    if (!measure(face, bold, text, whole) || whole.width == 0 || wrapLength < 0) return out;
    int width = whole.width;

    // The lines as byte ranges. A line ends at a newline (which is dropped) or, when wrapping,
    // after the last delimiter before the glyph that no longer fits (or at that glyph when the
    // line has no delimiter); the delimiter stays at the end of its line.
    struct Range {
        size_t begin;
        size_t end;
    };
    std::vector<Range> lines;
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    size_t at = 0;
    size_t left = text.size();
    while (left > 0) {
        lines.push_back({at, text.size()});
        int maxCount = 0;
        if (wrapLength > 0) {
            Run rest;
            if (!measure(face, bold, text.substr(at), rest, wrapLength, &maxCount)) return out;
            maxCount = std::max(maxCount, 1);
        }
        int count = 0;
        bool sawDelimiter = false;
        size_t afterDelimiter = 0;
        while (left > 0) {
            const size_t start = at;
            auto c = utf8::decodeOne(data, text.size(), at);
            if (!c) {
                c = U'\uFFFD';
                ++at;
            }
            left = text.size() - at;
            if (*c == 0xFEFF || *c == 0xFFFE) continue;
            ++count;
            const bool delimiter = wrapLength > 0 ? isDelimiter(*c) : *c == U'\n';
            if (delimiter) {
                sawDelimiter = true;
                afterDelimiter = at;
                if (*c == U'\n' || *c == U'\r') {
                    lines.back().end = start;  // the line break itself is not drawn
                    break;
                }
            }
            if (count == maxCount) break;
        }
        if (sawDelimiter && left > 0) {
            at = afterDelimiter;
            left = text.size() - at;
        }
    }
    if (lines.empty()) lines.push_back({0, 0});
    // A line runs to the next one's start unless its line break ended it before.
    for (size_t i = 0; i + 1 < lines.size(); ++i) lines[i].end = std::min(lines[i].end, lines[i + 1].begin);
    auto lineText = [&](size_t i) { return text.substr(lines[i].begin, lines[i].end - lines[i].begin); };

    const int lineSkip = face.lineSkip();
    const int rowHeight = std::max(whole.height, lineSkip);
    const int count = static_cast<int>(lines.size());
    if (wrapLength == 0) {
        if (count > 1) {
            width = 0;
            for (size_t i = 0; i < lines.size(); ++i) {
                int w = 0, h = 0;
                if (size(face, bold, lineText(i), w, h)) width = std::max(width, w);
            }
        }
    } else if (count <= 1 && align == 0) {
        width = std::min(wrapLength, width);  // one uncut line keeps its own width
    } else {
        width = wrapLength;
    }
    out.width = width;
    out.height = rowHeight + lineSkip * (count - 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        Run run;
        if (!measure(face, bold, lineText(i), run)) return SdlTextLayout{};
        const int xoffset = align == 2 ? width - run.width : align == 1 ? width / 2 - run.width / 2 : 0;
        place(run, run.xstart + xoffset, run.ystart + static_cast<int>(i) * lineSkip, out);
    }
    return out;
}

} // namespace pw
