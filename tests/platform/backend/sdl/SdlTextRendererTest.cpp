// Text from the glyph atlas against SDL2_ttf's own rendering of the same strings (kerning,
// ligatures, letters that reach above the capitals, wrapping, alignment), and animated sizes that
// draw from a few fixed sizes without rendering glyphs of their own.
#include "platform/backend/sdl/SdlRenderer.h"
#include "support/TempDir.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pw {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 256;
constexpr int kHeight = 128;

struct Box {
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;  // lit pixels' bounds, inclusive
    bool empty() const { return x1 < 0; }
};

class SdlTextRendererTest : public ::testing::Test {
protected:
    // A resources folder with the shipped font.
    void SetUp() override {
        fs::create_directories(dir.file("fonts"));
        fontFile = dir.file(SdlTextRenderer::kDefaultFont);
        fs::copy_file(fs::path(PEEKWORD_SOURCE_DIR) / "resources" / SdlTextRenderer::kDefaultFont, fontFile);
        renderer = std::make_unique<SdlRenderer>(dir.path());
        ASSERT_TRUE(renderer->openOffscreen(kWidth, kHeight));
        list.screenWidth = kWidth;
        list.screenHeight = kHeight;
        list.clearColor = Color::black();
        ASSERT_EQ(TTF_Init(), 0);
    }
    void TearDown() override {
        renderer.reset();
        TTF_Quit();
    }

    static DrawCommand text(const std::string& s, float size, float x0, float y0, float x1, float y1,
                            TextAlign align = TextAlign::MiddleCenter, bool wrap = true) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = s;
        cmd.fontSize = size;
        cmd.color = Color::white();
        cmd.align = align;
        cmd.wrap = wrap;
        cmd.corners[0] = {x0, y0};
        cmd.corners[1] = {x1, y0};
        cmd.corners[2] = {x1, y1};
        cmd.corners[3] = {x0, y1};
        return cmd;
    }

    // The renderer's frame as grey levels (the text is white on black).
    std::vector<int> drawn(const DrawCommand& cmd) {
        list.commands = {cmd};
        renderer->render(list);
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readPixels(pixels, w, h));
        std::vector<int> grey(pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i) grey[i] = static_cast<int>((pixels[i] >> 8) & 0xFF);
        return grey;
    }

    // The same command as SDL2_ttf renders it: one picture of the string (wrapped the way the
    // renderer decides), placed in the rectangle by the alignment on whole pixels.
    std::vector<int> reference(const DrawCommand& cmd) {
        const int size = static_cast<int>(std::lround(cmd.fontSize));
        TTF_Font* font = TTF_OpenFont(fontFile.c_str(), size);
        EXPECT_NE(font, nullptr);
        if (!font) return {};
        if (cmd.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        const float fx = cmd.corners[0].x, fy = cmd.corners[0].y;
        const float fw = cmd.corners[1].x - fx, fh = cmd.corners[3].y - fy;
        const int horizontal = static_cast<int>(cmd.align) % 3, vertical = static_cast<int>(cmd.align) / 3;
        int tw = 0, th = 0;
        TTF_SizeUTF8(font, cmd.text.c_str(), &tw, &th);
        const bool wrapped = cmd.text.find('\n') != std::string::npos || (cmd.wrap && static_cast<float>(tw) > fw);
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = nullptr;
        if (wrapped) {
            TTF_SetFontWrappedAlign(font, horizontal == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                          : horizontal == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
            s = TTF_RenderUTF8_Blended_Wrapped(font, cmd.text.c_str(), white,
                                               cmd.wrap ? static_cast<Uint32>(std::max(1, static_cast<int>(fw))) : 0);
        } else {
            s = TTF_RenderUTF8_Blended(font, cmd.text.c_str(), white);
        }
        TTF_CloseFont(font);
        EXPECT_NE(s, nullptr);
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(target, nullptr, 0xFF000000u);
        if (s) {
            const float cx = fx + fw * 0.5f, cy = fy + fh * 0.5f;
            const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
            const float lx = horizontal == 0 ? -fw * 0.5f : horizontal == 1 ? -w * 0.5f : fw * 0.5f - w;
            const float ly = vertical == 0 ? -fh * 0.5f : vertical == 1 ? -h * 0.5f : fh * 0.5f - h;
            SDL_Rect dst{static_cast<int>(std::round(lx + cx)), static_cast<int>(std::round(ly + cy)), s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s, nullptr, target, &dst);
            SDL_FreeSurface(s);
        }
        std::vector<int> grey(static_cast<size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                grey[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = static_cast<int>(
                    (static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x] >> 8) & 0xFF);
        SDL_FreeSurface(target);
        return grey;
    }

    static Box litBox(const std::vector<int>& grey, int threshold = 64) {
        Box b;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (grey[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] >= threshold) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                }
        return b;
    }

    test::TempDir dir;
    std::string fontFile;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
};

TEST_F(SdlTextRendererTest, TextLooksAsSdlTtfRendersIt) {
    // Shaping here and in SDL2_ttf must agree for the kerning and ligatures to match.
    SDL_version linked = *TTF_Linked_Version();
    int hbMajor = 0, hbMinor = 0, hbPatch = 0;
    TTF_GetHarfBuzzVersion(&hbMajor, &hbMinor, &hbPatch);
#ifdef PEEKWORD_HARFBUZZ
    const bool sameShaping = hbMajor > 0;
#else
    const bool sameShaping = hbMajor == 0;
#endif
    if (!sameShaping) GTEST_SKIP() << "SDL2_ttf " << int(linked.minor) << " shapes text otherwise than this build";
    struct Case {
        const char* name;
        DrawCommand cmd;
        bool bold;
    };
    const Case cases[] = {
        {"kerning", text("AV To Wa Yo", 24, 0, 0, 256, 64), false},
        {"ligatures", text("fi ffl flyt", 24, 0, 0, 256, 64), false},
        {"letters above the capitals", text("Nivå ÆØÅ æøå", 28, 0, 0, 256, 64), false},
        {"two lines, centred", text("Mynter +5\nBonus +17", 20, 0, 0, 256, 96), false},
        {"wrapped, centred", text("Tar bort en bokstavknapp som svaret ikke trenger.", 14, 20, 0, 180, 100), false},
        {"wrapped, left, lower", text("Setter en riktig bokstav fast på sin plass.", 13, 10, 10, 150, 120,
                                      TextAlign::LowerLeft), false},
        {"wrapped, right, upper", text("Gir deg 5 åpninger til", 16, 0, 0, 120, 128, TextAlign::UpperRight), false},
        {"one word wider than its box", text("Bokstavknappene", 22, 40, 0, 120, 64), false},
        {"not wrapped, wider than its box", text("Hopp over nivået", 22, 60, 0, 160, 64, TextAlign::MiddleLeft, false),
         false},
        {"small", text("Bonuspoeng blir til mynter ved 50", 9, 0, 0, 256, 32), false},
        {"large", text("Bra!", 64, 0, 0, 256, 128), false},
        {"bold", text("Neste nivå", 24, 0, 0, 256, 64), true},
    };
    for (const Case& c : cases) {
        DrawCommand cmd = c.cmd;
        cmd.bold = c.bold;
        const std::vector<int> got = drawn(cmd);
        const std::vector<int> want = reference(cmd);
        ASSERT_EQ(got.size(), want.size()) << c.name;
        int lit = 0, off = 0, worst = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            if (want[i] > 0) ++lit;
            const int d = std::abs(got[i] - want[i]);
            worst = std::max(worst, d);
            if (d > 4) ++off;
        }
        EXPECT_GT(lit, 50) << c.name << ": the reference shows the text";
        // Glyphs that overlap may blend their shared edge pixels a little differently.
        EXPECT_LE(off, lit / 100) << c.name << ": " << off << " of " << lit << " pixels differ (at most by " << worst
                                  << ")";
    }
}

TEST_F(SdlTextRendererTest, AnAnimatedSizeDrawsFromStepSizesAndTheRestingSizeIsDrawnExactly) {
    const std::string words = "Bra jobbet!";
    // The first frame shows the text at its starting size; from then on it grows every frame.
    drawn(text(words, 12, 0, 0, 256, 128));
    const size_t glyphsAtStart = renderer->text().atlas().glyphCount();
    std::vector<int> steps;
    for (int size = 13; size <= 40; ++size) {
        const DrawCommand cmd = text(words, static_cast<float>(size), 0, 0, 256, 128);
        const std::vector<int> got = drawn(cmd);
        const int step = SdlTextRenderer::stepSizeFor(size);
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
        // Drawn from the step size, scaled: it stands where the text at its own size stands, about
        // as large (the hinting of each size rounds its glyphs and its line's box a little
        // differently, so its centre may lie up to three pixels off).
        const Box a = litBox(got), b = litBox(reference(cmd));
        ASSERT_FALSE(a.empty()) << size;
        EXPECT_NEAR(a.x0 + a.x1, b.x0 + b.x1, 6) << size << ": centred across";
        EXPECT_NEAR(a.y0 + a.y1, b.y0 + b.y1, 6) << size << ": centred up and down";
        EXPECT_NEAR(a.x1 - a.x0, b.x1 - b.x0, 0.1 * (b.x1 - b.x0) + 1) << size << ": width";
        EXPECT_NEAR(a.y1 - a.y0, b.y1 - b.y0, 0.15 * (b.y1 - b.y0) + 1) << size << ": height";
    }
    // 28 sizes on screen, glyphs rendered for the starting size and the step sizes only, in the
    // atlas's one page.
    EXPECT_LE(renderer->text().atlas().glyphCount(), glyphsAtStart * (1 + steps.size()));
    EXPECT_EQ(renderer->text().atlas().pageCount(), 1u);

    // At rest: the same list once more is drawn again, now at the text's own size, and then not.
    const DrawCommand rest = text(words, 40, 0, 0, 256, 128);
    const long framesBefore = renderer->framesDrawn();
    const std::vector<int> settled = drawn(rest);
    EXPECT_EQ(renderer->framesDrawn(), framesBefore + 1);
    drawn(rest);
    EXPECT_EQ(renderer->framesDrawn(), framesBefore + 1) << "nothing changed any more";
    const std::vector<int> want = reference(rest);
    int off = 0, lit = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] > 0) ++lit;
        if (std::abs(settled[i] - want[i]) > 4) ++off;
    }
    EXPECT_LE(off, lit / 100) << "the resting text is drawn at its own size";
}

} // namespace
} // namespace pw
