// The SDL program around the engine: SDL set-up, window or offscreen target, the backends and
// the frame step (events, engine frame, present).
#pragma once

#include "platform/backend/sdl/IdleFrames.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlHostPage.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlSystem.h"
#include "platform/base/Insets.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace pw {

class Engine;

struct SdlAppConfig {
    std::string resourcesDir = "resources";
    bool headless = false;
    int width = 540;
    int height = 960;
    std::string title = "PeekWord";
    // Headless: device pixels per CSS pixel of the screen drawn (a window measures its own).
    float pixelRatio = 1.0f;
    // The screen's safe-area insets in CSS pixels where the system reports none (headless runs, a
    // desktop window); the browser page reports its own.
    Insets safeArea;
    // The page the program runs in, if any (the program fills it in the browser).
    SdlHostPage page;
    // Whether the frames may rest while nothing on the screen changes and no input comes (a player's
    // window or page; never a headless or scripted run, whose frames are counted).
    bool restWhenIdle = false;
    // Whether the window shows the game's icon (a desktop's title bar; a page has its own).
    bool windowIcon = true;
    // Whether the sound opens only once a frame is drawn whole (or kAudioWaitFrames later): a page
    // sounds only after a touch anyway and gets its sounds after its first screen, and opening the
    // audio would cost that screen a good part of a phone's frame.
    bool audioAfterFirstScreen = false;
};

class SdlApp {
public:
    // Seconds per frame in headless runs, so that they repeat exactly.
    static constexpr float kFixedFrameTime = 1.0f / 60.0f;

    // The window's icon, relative to the resources folder.
    static constexpr const char* kWindowIcon = "UI/AppIcon.png";

    SdlApp();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Sets the environment for a run without display or sound (before SDL starts): dummy video
    // and audio drivers, and a private runtime folder when none is set.
    static void prepareHeadlessEnvironment();

    // Starts SDL, opens the window (or the offscreen target when headless), the backends and the
    // engine. False with a message in error.
    bool init(const SdlAppConfig& config, std::string& error);

    // One frame: handles pending events, runs the engine frame and shows it. False once the
    // program should end (the window was closed).
    bool step();
    // Desktop frame pacing: sleeps out the rest of a 1/60 s frame when the display does not; while
    // the frames rest, waits for the next event or the rest beat (IdleFrames), whichever comes first.
    void waitForNextFrame();
    // Whether the frames rest now: nothing on the screen changed for a while and no input came.
    bool resting() const { return idle_.resting(); }
    // Something outside the events (the page: an arriving picture, a touch) may change the screen:
    // the frames run at full rate again.
    void wake() { idle_.wake(); }
    // Whether the last step drew the scene it ran (no scene change in between) with every picture
    // at hand: nothing on the screen is still waiting for its content.
    bool drewWhole() const { return drewWhole_; }
    // A new size for the window (headless: the offscreen target), in pixels; the engine sees it
    // from the next frame on.
    void resize(int width, int height);

    Engine& engine() { return *engine_; }
    SdlRenderer& renderer() { return *renderer_; }
    SdlAudio& audio() { return *audio_; }
    SdlSystem& system() { return *system_; }
    SDL_Window* window() const { return window_; }
    bool headless() const { return config_.headless; }

private:
    void updateScreenSize();
    void shutdown();

    SdlAppConfig config_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlSystem> system_;
    std::unique_ptr<Engine> engine_;
    SdlInput input_;
    uint64_t lastFrame_ = 0;
    bool quit_ = false;
    bool drewWhole_ = false;
    // Frames run while the sound waits for the first screen (audioAfterFirstScreen), -1 once open.
    static constexpr int kAudioWaitFrames = 60;
    int audioWaited_ = -1;
    IdleFrames idle_;
};

} // namespace pw
