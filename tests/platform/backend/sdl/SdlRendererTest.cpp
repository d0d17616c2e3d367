// Offscreen drawing of hand-built draw lists: tint, fill cut, nine-slice, rotation, text, screenshots;
// and a window's frames read back.
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/base/Log.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace pw {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

// A resources folder of its own: the shipped font plus pictures drawn here.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pw_render_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "fonts");
        fs::copy_file(fs::path(PEEKWORD_SOURCE_DIR) / "resources/fonts/Comfortaa-Bold.ttf",
                      dir / "fonts/Comfortaa-Bold.ttf", fs::copy_options::overwrite_existing);
        // white.png: 8x8 white. halves.png: 8x8, left half red, right half blue.
        // frame.png: 12x12 with a 4-pixel red border around a blue centre.
        writePicture("white.png", 8, 8, [](int, int) { return 0xFFFFFFFFu; });
        writePicture("halves.png", 8, 8, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF0000FFu; });
        writePicture("frame.png", 12, 12, [](int x, int y) {
            const bool border = x < 4 || y < 4 || x >= 8 || y >= 8;
            return border ? 0xFFFF0000u : 0xFF0000FFu;
        });
        renderer = std::make_unique<SdlRenderer>(dir.string());
        ASSERT_TRUE(renderer->openOffscreen(64, 64));
        list.screenWidth = 64;
        list.screenHeight = 64;
        list.clearColor = Color::black();
    }
    void TearDown() override {
        renderer.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    template <class F> void writePicture(const std::string& name, int w, int h, F pixel) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = pixel(x, y);
        ASSERT_EQ(IMG_SavePNG(s, (dir / name).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    static DrawCommand quad(float x0, float y0, float x1, float y1, Color c, const std::string& texture = "") {
        DrawCommand cmd;
        cmd.corners[0] = {x0, y0};
        cmd.corners[1] = {x1, y0};
        cmd.corners[2] = {x1, y1};
        cmd.corners[3] = {x0, y1};
        cmd.color = c;
        cmd.texture = texture;
        return cmd;
    }

    void draw() {
        renderer->render(list);
        int w = 0;
        int h = 0;
        ASSERT_TRUE(renderer->readPixels(pixels, w, h));
        ASSERT_EQ(w, 64);
        ASSERT_EQ(h, 64);
    }
    Rgb at(int x, int y) const {
        const uint32_t p = pixels[static_cast<size_t>(y) * 64 + static_cast<size_t>(x)];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    static void expectNear(Rgb got, Rgb want, int tolerance, const std::string& where) {
        EXPECT_NEAR(got.r, want.r, tolerance) << where;
        EXPECT_NEAR(got.g, want.g, tolerance) << where;
        EXPECT_NEAR(got.b, want.b, tolerance) << where;
    }
    // Pixels close to the colour inside [x0,x1) x [y0,y1).
    int countColour(Rgb c, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = at(x, y);
                if (std::abs(p.r - c.r) < 60 && std::abs(p.g - c.g) < 60 && std::abs(p.b - c.b) < 60) ++n;
            }
        return n;
    }

    fs::path dir;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
    std::vector<uint32_t> pixels;
};

TEST_F(SdlRendererTest, TintedPanelsHaveTheTintColour) {
    struct Case {
        const char* name;
        std::string texture;
        Color tint;
        Rgb expected;
    };
    const Case cases[] = {
        {"tinted picture", "white.png", Color::from255(51, 153, 255), {51, 153, 255}},
        {"half-transparent picture over black", "white.png", Color(1.0f, 0.0f, 0.0f, 0.5f), {128, 0, 0}},
        {"plain coloured quad", "", Color::from255(20, 200, 90), {20, 200, 90}},
        {"half-transparent coloured quad", "", Color(0.0f, 1.0f, 0.0f, 0.5f), {0, 128, 0}},
        {"tinted two-colour picture keeps its colours", "halves.png", Color(0.5f, 1.0f, 1.0f), {128, 0, 0}},
    };
    for (const Case& c : cases) {
        list.commands = {quad(8, 8, 40, 40, c.tint, c.texture)};
        draw();
        expectNear(at(12, 24), c.expected, 3, c.name);
        expectNear(at(50, 50), {0, 0, 0}, 0, std::string(c.name) + " (outside)");
    }
}

TEST_F(SdlRendererTest, FillAmountCutsFromTheLeft) {
    for (const std::string texture : {"white.png", ""}) {
        DrawCommand cmd = quad(0, 0, 40, 20, Color::from255(255, 255, 0), texture);
        cmd.fillAmount = 0.5f;
        list.commands = {cmd};
        draw();
        expectNear(at(5, 10), {255, 255, 0}, 2, texture + " left of the cut");
        expectNear(at(18, 10), {255, 255, 0}, 2, texture + " just left of the cut");
        expectNear(at(22, 10), {0, 0, 0}, 0, texture + " just right of the cut");
        expectNear(at(35, 10), {0, 0, 0}, 0, texture + " right of the cut");
    }
}

TEST_F(SdlRendererTest, FillAmountShowsTheMatchingPartOfThePicture) {
    // A quarter of a red|blue picture shows only red, three quarters reach into the blue.
    DrawCommand cmd = quad(0, 0, 40, 20, Color::white(), "halves.png");
    cmd.fillAmount = 0.75f;
    list.commands = {cmd};
    draw();
    expectNear(at(5, 10), {255, 0, 0}, 2, "left quarter");
    expectNear(at(26, 10), {0, 0, 255}, 2, "third quarter");
    expectNear(at(34, 10), {0, 0, 0}, 0, "last quarter, cut away");
}

TEST_F(SdlRendererTest, NineSliceKeepsBordersAtTheirScaledWidth) {
    DrawCommand cmd = quad(10, 10, 50, 50, Color::white(), "frame.png");
    for (float& b : cmd.border) b = 4;
    cmd.borderScale = 2.0f;  // borders 8 screen pixels wide
    list.commands = {cmd};
    draw();
    expectNear(at(12, 12), {255, 0, 0}, 2, "corner");
    expectNear(at(13, 30), {255, 0, 0}, 2, "left border");
    expectNear(at(30, 47), {255, 0, 0}, 2, "bottom border");
    // Stretched without slicing, the border would be 13 pixels wide and reach these points.
    expectNear(at(21, 30), {0, 0, 255}, 2, "centre next to the left border");
    expectNear(at(30, 39), {0, 0, 255}, 2, "centre next to the bottom border");
    expectNear(at(30, 30), {0, 0, 255}, 2, "centre");

    cmd.fillCenter = false;
    list.commands = {cmd};
    draw();
    expectNear(at(13, 30), {255, 0, 0}, 2, "left border of a frame drawn without its middle");
    expectNear(at(30, 30), {0, 0, 0}, 0, "the middle left out");
    expectNear(at(21, 30), {0, 0, 0}, 0, "the middle left out up to the left border");
}

TEST_F(SdlRendererTest, RotatedPicturesTurnClockwiseAboutTheirCentre) {
    // A 40x20 red|blue picture turned 90 degrees clockwise stands 20x40 with red on top.
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Quad;
    cmd.texture = "halves.png";
    cmd.rotationDegrees = 90.0f;
    cmd.corners[0] = {42, 12};  // top-left of the picture, now at the top right
    cmd.corners[1] = {42, 52};
    cmd.corners[2] = {22, 52};
    cmd.corners[3] = {22, 12};
    list.commands = {cmd};
    draw();
    expectNear(at(32, 20), {255, 0, 0}, 2, "upper part");
    expectNear(at(32, 44), {0, 0, 255}, 2, "lower part");
    expectNear(at(12, 32), {0, 0, 0}, 0, "where the unturned picture's left end would be");
}

TEST_F(SdlRendererTest, RotatedColouredQuadFollowsItsCorners) {
    DrawCommand cmd;
    cmd.color = Color::from255(0, 255, 255);
    cmd.rotationDegrees = 45.0f;
    cmd.corners[0] = {32, 8};
    cmd.corners[1] = {56, 32};
    cmd.corners[2] = {32, 56};
    cmd.corners[3] = {8, 32};
    list.commands = {cmd};
    draw();
    expectNear(at(32, 32), {0, 255, 255}, 2, "centre of the diamond");
    expectNear(at(12, 12), {0, 0, 0}, 0, "corner of the bounding box");
}

TEST_F(SdlRendererTest, MissingPictureDrawsItsTintAndLogsOnce) {
    Log::Capture capture;
    list.commands = {quad(0, 0, 32, 32, Color::from255(200, 100, 50), "nothing/here.png")};
    draw();
    draw();
    expectNear(at(16, 16), {200, 100, 50}, 2, "fallback");
    int lines = 0;
    for (const auto& l : capture.lines())
        if (l.text.find("nothing/here.png") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlRendererTest, TextIsDrawnInsideItsRectangleAtItsAlignment) {
    // The rectangle is the upper 64x48 pixels; its four 32x24 quarters tell the alignments apart.
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "Hi";
    text.fontSize = 16;
    text.color = Color::from255(255, 255, 0);
    text.corners[0] = {0, 0};
    text.corners[1] = {64, 0};
    text.corners[2] = {64, 48};
    text.corners[3] = {0, 48};
    const Rgb yellow{255, 255, 0};
    struct Case {
        const char* name;
        TextAlign align;
        int quarterX;  // 0 left, 1 right
        int quarterY;  // 0 upper, 1 lower
    };
    const Case cases[] = {
        {"upper left", TextAlign::UpperLeft, 0, 0},
        {"upper right", TextAlign::UpperRight, 1, 0},
        {"lower left", TextAlign::LowerLeft, 0, 1},
        {"lower right", TextAlign::LowerRight, 1, 1},
    };
    for (const Case& c : cases) {
        text.align = c.align;
        list.commands = {text};
        draw();
        for (int qx = 0; qx < 2; ++qx) {
            for (int qy = 0; qy < 2; ++qy) {
                const int n = countColour(yellow, qx * 32, qy * 24, qx * 32 + 32, qy * 24 + 24);
                if (qx == c.quarterX && qy == c.quarterY) EXPECT_GT(n, 10) << c.name;
                else EXPECT_EQ(n, 0) << c.name << ": quarter " << qx << "," << qy;
            }
        }
        EXPECT_EQ(countColour(yellow, 0, 48, 64, 64), 0) << c.name << ": nothing below the rectangle";
    }

    // Centred text sits around the middle.
    text.align = TextAlign::MiddleCenter;
    list.commands = {text};
    draw();
    EXPECT_GT(countColour(yellow, 16, 12, 48, 36), 10);
    EXPECT_EQ(countColour(yellow, 0, 0, 64, 8), 0);
    EXPECT_EQ(countColour(yellow, 0, 0, 12, 48), 0);
}

TEST_F(SdlRendererTest, LongTextWrapsInsideANarrowRectangle) {
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "aa aa aa aa";
    text.fontSize = 12;
    text.color = Color::white();
    text.align = TextAlign::UpperLeft;
    text.corners[0] = {0, 0};
    text.corners[1] = {30, 0};
    text.corners[2] = {30, 64};
    text.corners[3] = {0, 64};
    const int lineHeight = static_cast<int>(renderer->measureText("", 12, "aa").y);
    ASSERT_GT(lineHeight, 0);
    for (const bool wrap : {true, false}) {
        text.wrap = wrap;
        list.commands = {text};
        draw();
        const int below = countColour({255, 255, 255}, 0, lineHeight + 2, 64, 64);
        const int right = countColour({255, 255, 255}, 31, 0, 64, 64);
        if (wrap) {
            EXPECT_GT(below, 10) << "wrapped text reaches the next lines";
            EXPECT_EQ(right, 0) << "wrapped text stays inside the width";
        } else {
            EXPECT_EQ(below, 0) << "unwrapped text stays on one line";
            EXPECT_GT(right, 10) << "unwrapped text runs past the width";
        }
    }
}

TEST_F(SdlRendererTest, MeasuresTextAndBoundsTheTextCache) {
    const Vector2 wide = renderer->measureText("", 20, "WWWW");
    const Vector2 narrow = renderer->measureText("fonts/Comfortaa-Bold.ttf", 20, "i");
    EXPECT_GT(wide.x, narrow.x * 3);
    EXPECT_GT(wide.y, 15.0f);
    EXPECT_LT(wide.y, 40.0f);
    EXPECT_GT(renderer->measureText("", 40, "WWWW").x, wide.x * 1.5f);

    Log::Capture capture;
    EXPECT_EQ(renderer->measureText("fonts/none.ttf", 20, "x").x, 0.0f);
    EXPECT_TRUE(capture.contains("fonts/none.ttf"));

    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.fontSize = 10;
    text.corners[1] = {64, 0};
    text.corners[2] = {64, 64};
    text.corners[3] = {0, 64};
    for (size_t i = 0; i < SdlTextRenderer::kCacheLimit + 20; ++i) {
        text.text = std::to_string(i);
        list.commands = {text};
        renderer->render(list);
    }
    EXPECT_EQ(renderer->text().cachedCount(), SdlTextRenderer::kCacheLimit);
}

TEST_F(SdlRendererTest, AnUnchangedListIsNotDrawnAgainUntilThePictureIsLost) {
    list.commands = {quad(8, 8, 40, 40, Color::from255(20, 200, 90))};
    draw();
    EXPECT_EQ(renderer->framesDrawn(), 1);
    draw();
    EXPECT_EQ(renderer->framesDrawn(), 1) << "nothing on screen changed";
    expectNear(at(12, 12), {20, 200, 90}, 0, "the frame stays on screen");
    list.commands[0].color = Color::from255(200, 20, 90);
    draw();
    EXPECT_EQ(renderer->framesDrawn(), 2);
    expectNear(at(12, 12), {200, 20, 90}, 0, "changed");
    renderer->invalidate();
    draw();
    EXPECT_EQ(renderer->framesDrawn(), 3);
}

TEST_F(SdlRendererTest, AFullScreenBackgroundIsTheClearAndHidesWhatLiesUnderIt) {
    list.commands = {quad(8, 8, 40, 40, Color::from255(250, 0, 0)), quad(0, 0, 64, 64, Color::from255(30, 60, 90)),
                     quad(10, 10, 20, 20, Color::from255(0, 0, 250)),
                     quad(30, 30, 50, 50, Color(1.0f, 1.0f, 1.0f, 0.5f))};
    draw();
    expectNear(at(5, 5), {30, 60, 90}, 0, "background");
    expectNear(at(35, 12), {30, 60, 90}, 0, "the quad under the background is hidden");
    expectNear(at(15, 15), {0, 0, 250}, 0, "opaque fill on top");
    expectNear(at(45, 45), {143, 158, 173}, 2, "a translucent fill blends over the background");
    list.commands.erase(list.commands.begin() + 1);  // without the background the clear shows
    draw();
    expectNear(at(5, 5), {0, 0, 0}, 0, "clear colour");
    expectNear(at(35, 12), {250, 0, 0}, 0, "now visible");
}

TEST_F(SdlRendererTest, PicturesAreConvertedOnceAndFreedWhenNoLongerDrawn) {
    list.commands = {quad(0, 0, 32, 32, Color::white(), "halves.png")};
    draw();
    ASSERT_TRUE(renderer->textures().holds("halves.png"));
    const SdlTextureCache::Entry& entry = renderer->textures().get(nullptr, "halves.png");
    Uint32 format = 0;
    ASSERT_EQ(SDL_QueryTexture(entry.texture, &format, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)) << "the frame's own format";
    EXPECT_TRUE(entry.opaque);
    expectNear(at(4, 16), {255, 0, 0}, 2, "left half");
    expectNear(at(28, 16), {0, 0, 255}, 2, "right half");
    // Other frames that do not show the picture: it is freed after a while.
    for (long i = 0; i <= SdlTextureCache::kUnusedFrames; ++i) {
        list.commands = {quad(0, 0, 8, 8, Color::from255(static_cast<int>(i), 0, 0))};
        draw();
    }
    EXPECT_FALSE(renderer->textures().holds("halves.png"));
    list.commands = {quad(0, 0, 32, 32, Color::white(), "halves.png")};
    draw();
    expectNear(at(4, 16), {255, 0, 0}, 2, "decoded again when shown again");
}

// A window's frames go straight into it; reading one back (a screenshot) gives the last frame drawn,
// also after frames that changed nothing and were not drawn again.
TEST_F(SdlRendererTest, AWindowsLastFrameReadsBack) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("frames", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ASSERT_TRUE(renderer->openWindow(window));
    const struct {
        Rgb fill;
        Rgb clear;
    } frames[] = {{{20, 200, 90}, {0, 0, 0}}, {{200, 20, 90}, {10, 20, 30}}, {{0, 0, 250}, {10, 20, 30}}};
    long drawn = 0;
    for (const auto& f : frames) {
        list.clearColor = Color::from255(f.clear.r, f.clear.g, f.clear.b);
        list.commands = {quad(8, 8, 40, 40, Color::from255(f.fill.r, f.fill.g, f.fill.b), "white.png")};
        renderer->render(list);
        renderer->render(list);  // unchanged: not drawn again
        EXPECT_EQ(renderer->framesDrawn(), ++drawn);
        int w = 0;
        int h = 0;
        ASSERT_TRUE(renderer->readPixels(pixels, w, h));
        ASSERT_EQ(w, 64);
        ASSERT_EQ(h, 64);
        expectNear(at(12, 12), f.fill, 1, "the picture of the last frame");
        expectNear(at(50, 50), f.clear, 0, "its clear colour");
    }
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlRendererTest, ScreenshotIsAPngOfTheLastFrame) {
    list.clearColor = Color::from255(10, 20, 30);
    list.commands = {quad(0, 0, 32, 64, Color::from255(250, 0, 0))};
    draw();
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(renderer->saveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 64);
    EXPECT_EQ(argb->h, 64);
    const auto* px = static_cast<const uint32_t*>(argb->pixels);
    EXPECT_EQ(px[10 * (argb->pitch / 4) + 10], 0xFFFA0000u);
    EXPECT_EQ(px[10 * (argb->pitch / 4) + 50], 0xFF0A141Eu);
    SDL_FreeSurface(argb);

    Log::Capture capture;
    EXPECT_FALSE(renderer->saveScreenshot((dir / "no/such/folder/shot.png").string()));
    EXPECT_TRUE(capture.contains("Screenshot could not be written"));
}

} // namespace
} // namespace pw
