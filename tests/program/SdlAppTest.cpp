// The whole program, headless: frames and screenshots, and scripted runs that press buttons.
#include "support/RunProgram.h"
#include "support/TempDir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace pw {
namespace {

const std::string kResources = std::string(PEEKWORD_SOURCE_DIR) + "/tests/data/script_resources";

// A PNG's size and the colour of one pixel (top-left origin); false when it cannot be read.
struct Picture {
    int width = 0;
    int height = 0;
    bool ok = false;
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        }
        ok = surface != nullptr;
        if (ok) {
            width = surface->w;
            height = surface->h;
        }
    }
    ~Picture() {
        if (surface) SDL_FreeSurface(surface);
    }
    uint32_t rgb(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFFu;
    }
};

std::vector<std::string> headless(const test::TempDir& temp, std::vector<std::string> more) {
    std::vector<std::string> args{"--headless", "--resources", kResources, "--data-dir", temp.file("data")};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(SdlApp, HeadlessRunSavesTheLastFrameAtTheWindowSize) {
    test::TempDir temp;
    struct Case {
        std::vector<std::string> size;
        int width, height;
    };
    const Case cases[] = {{{}, 540, 960}, {{"--window", "270x480"}, 270, 480}};
    for (const Case& c : cases) {
        const std::string shot = temp.file("shot.png");
        std::vector<std::string> args = headless(temp, {"--frames", "3", "--screenshot", shot});
        args.insert(args.end(), c.size.begin(), c.size.end());
        const auto r = test::runProgram(args);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        Picture p(shot);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        // The button is drawn in its colour at its place (centre 200 units above the middle).
        EXPECT_EQ(p.rgb(c.width / 2, c.height / 2 - c.height * 200 / 870), 0x2060E0u);
        EXPECT_EQ(p.rgb(5, 5), 0xF0F4FAu);
    }
}

TEST(SdlApp, AHeadlessRunWithoutRemoteConfigLoadsNeitherSoundNorLibcurlAndStillSavesAFrameAfterOneFrame) {
    test::TempDir temp;
    const std::string shot = temp.file("one.png");
    // The dynamic loader names every library it maps.
    const auto r = test::runProgram(headless(temp, {"--frames", "1", "--screenshot", shot}), "LD_DEBUG=files");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("libSDL2-2.0"), std::string::npos) << "the loader's report is there";
    EXPECT_EQ(r.output.find("SDL2_mixer"), std::string::npos) << "no sound without a sound device";
    EXPECT_EQ(r.output.find("libcurl"), std::string::npos) << "nothing to fetch without --remote-config";
    Picture p(shot);
    ASSERT_TRUE(p.ok) << "the first drawn frame is saved";
    EXPECT_EQ(p.rgb(5, 5), 0xF0F4FAu);
}

TEST(SdlApp, ScriptedTapPressesTheButtonAndFillsTheMeter) {
    test::TempDir temp;
    const std::string script = temp.file("tap.txt");
    std::ofstream(script) << "frames 1\nscreenshot " << temp.file("before.png") << "\ntap Play Button\nframes 1\n";
    const auto r = test::runProgram(headless(temp, {"--script", script, "--screenshot", temp.file("after.png")}));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The meter's left end: dark grey before, the fill's red after.
    const int x = 100;
    const int y = 960 / 2 + 100 * 960 / 870;
    Picture before(temp.file("before.png"));
    Picture after(temp.file("after.png"));
    ASSERT_TRUE(before.ok);
    ASSERT_TRUE(after.ok);
    EXPECT_EQ(before.rgb(x, y), 0x404040u);
    EXPECT_EQ(after.rgb(x, y), 0xE02020u);
}

TEST(SdlApp, ScriptErrorsEndTheRunWithTheLine) {
    test::TempDir temp;
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"frames 1\ntap Covered\n", "script line 2: 'Covered' is not hit-testable"},
        {"tap Nobody\n", "script line 1: no object named 'Nobody'"},
        {"# fine\nfly away\n", "script line 2: unknown command 'fly'"},
    };
    for (const Case& c : cases) {
        const std::string script = temp.file("bad.txt");
        std::ofstream(script) << c.script;
        const auto r = test::runProgram(headless(temp, {"--script", script}));
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    const auto missing = test::runProgram(headless(temp, {"--script", temp.file("none.txt")}));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos) << missing.output;
}

} // namespace
} // namespace pw
