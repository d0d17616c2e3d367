// The game's frame with the first level on screen, captured in the benchmark's own process and
// turned into the yardstick's frame file: the same pictures, texts and rectangles, for a bare
// SDL2 program to draw.
#pragma once

#include "BenchPaths.h"
#include "ChildProcess.h"
#include "FrameFile.h"
#include "HeadlessGame.h"
#include "platform/core/DrawList.h"
#include "platform/storage/AssetLoader.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pw::bench {

// The font a text command without one is drawn in.
constexpr const char* kDefaultFontFile = "fonts/Comfortaa-Bold.ttf";

inline Frame frameOf(const DrawList& list, const std::string& resources) {
    Frame frame;
    frame.width = list.screenWidth;
    frame.height = list.screenHeight;
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const DrawCommand& c : list.commands) {
        FrameItem i;
        float x0 = c.corners[0].x, x1 = x0, y0 = c.corners[0].y, y1 = y0;
        for (const Vector2& p : c.corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        i.x = static_cast<int>(std::lround(x0));
        i.y = static_cast<int>(std::lround(y0));
        i.w = static_cast<int>(std::lround(x1 - x0));
        i.h = static_cast<int>(std::lround(y1 - y0));
        i.r = channel(c.color.r), i.g = channel(c.color.g), i.b = channel(c.color.b), i.a = channel(c.color.a);
        if (c.kind == DrawCommand::Kind::Text) {
            i.kind = FrameItem::Kind::Text;
            i.file = AssetLoader::resolveFile(resources, c.font.empty() ? kDefaultFontFile : c.font, {});
            i.size = std::max(1, static_cast<int>(std::lround(c.fontSize)));
            i.wrap = c.wrap;
            i.text = c.text;
        } else if (!c.texture.empty()) {
            i.kind = FrameItem::Kind::Picture;
            i.file = AssetLoader::resolveFile(resources, c.texture, {".png"});
            if (i.file.empty()) i.kind = FrameItem::Kind::Rect;
        }
        frame.items.push_back(std::move(i));
    }
    return frame;
}

// Only the frame's level picture (the first picture from the level folders), where it is drawn.
inline Frame levelPictureOnly(const Frame& frame) {
    Frame only{frame.width, frame.height, {}};
    for (const FrameItem& i : frame.items)
        if (i.kind == FrameItem::Kind::Picture && i.file.find("/Levels/") != std::string::npos) {
            only.items.push_back(i);
            break;
        }
    return only;
}

// The frame after the given number of frames of the game on this data folder (the state that a
// headless run with --frames shows at its end); error says why when there is none.
inline Frame capturedFrame(const std::string& resources, const std::string& dataDir, int frames,
                           std::string& error) {
    HeadlessGame game(error, resources, dataDir);
    if (!game.started()) return {};
    for (int i = 0; i < frames; ++i) game.app().step();
    DrawList list;
    game.app().engine().buildDrawList(list);
    return frameOf(list, resources);
}

// Captures the frame in a child process, the benchmark's own executable started with "--capture"
// (see captureIfAsked), so that the game's memory never belongs to the process that starts the
// measured runs: a child's peak memory counts what its parent held when it was started.
inline bool captureInChild(const std::string& resources, const std::string& dataDir, const std::string& file) {
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    return !ec && runChild({self, "--capture", resources, dataDir, file}).ok;
}

// In the child started by captureInChild: captures the frame after two frames into the file and
// returns the exit status; -1 when the command line asks for no capture.
inline int captureIfAsked(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--capture") return -1;
    std::string error;
    const Frame frame = capturedFrame(argv[2], argv[3], 2, error);
    return !frame.items.empty() && writeFrameFile(frame, argv[4]) ? 0 : 1;
}

// The programs that StartupBench and PeakMemoryBench run: the game headless for a number of
// frames as a returning player (its data folder made by a first run), bare_sdl drawing that
// game's frame a number of times, bare_sdl drawing the level's picture alone as many times, and
// bare_sdl drawing the level frame fixed in the repository (bench/frames/LevelFrame.txt: the
// picture, tiles, letters and the privacy dialog), which does not grow when the game's own first
// frame does.
struct Yardsticks {
    std::filesystem::path work;  // the benchmark's own folder; removed by the destructor
    std::vector<std::string> game, bare, barePicture, bareFixed;
    size_t frameItems = 0;
    ~Yardsticks() {
        std::error_code ec;
        if (!work.empty()) std::filesystem::remove_all(work, ec);
    }
};

// Builds them in a fresh folder named name under the temporary folder; false when the game's
// frame could not be captured.
inline bool prepareYardsticks(const std::string& name, const std::string& gameFrames, const std::string& bareFrames,
                              Yardsticks& out) {
    namespace fs = std::filesystem;
    const fs::path here = executableDir();
    const std::string resources = HeadlessGame::resources();
    out.work = fs::temp_directory_path() / name;
    std::error_code ec;
    fs::remove_all(out.work, ec);
    fs::create_directories(out.work, ec);
    const std::string data = (out.work / "data").string();
    const std::string frameFile = (out.work / "frame.txt").string();
    const std::string pictureFile = (out.work / "picture.txt").string();
    out.game = {(here / "peekword").string(), "--headless", "--frames", gameFrames, "--resources", resources,
                "--data-dir", data};
    out.bare = {(here / "bare_sdl").string(), frameFile, bareFrames};
    out.barePicture = {(here / "bare_sdl").string(), pictureFile, bareFrames};
    out.bareFixed = {(here / "bare_sdl").string(), (sourceDir() / "bench/frames/LevelFrame.txt").string(), bareFrames,
                     resources};
    Frame frame;
    if (!runChild(out.game).ok || !captureInChild(resources, data, frameFile) || !readFrameFile(frameFile, frame) ||
        !writeFrameFile(levelPictureOnly(frame), pictureFile))
        return false;
    out.frameItems = frame.items.size();
    return true;
}

} // namespace pw::bench
