// The SDL program around the engine: SDL set-up, window or offscreen target, the backends and
// the frame step (events, engine frame, present).
#include "platform/backend/sdl/SdlApp.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/storage/DataFolderChanges.h"

#include <SDL_image.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace pw {

SdlApp::SdlApp() = default;

SdlApp::~SdlApp() { shutdown(); }

void SdlApp::shutdown() {
    engine_.reset();  // scene objects may still hold on to the backends while they go
    audio_.reset();
    renderer_.reset();
    system_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

void SdlApp::prepareHeadlessEnvironment() {
    const char* video = std::getenv("SDL_VIDEODRIVER");
    const std::string v = video ? video : "";
    if (v != "dummy" && v != "offscreen") setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // A folder of our own, private to this user; a fresh temporary one if the usual name is
        // taken by something else.
        const std::string dir = "/tmp/peekword-runtime-" + std::to_string(getuid());
        struct stat st {};
        bool usable = mkdir(dir.c_str(), 0700) == 0 ||
                      (lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
                       (st.st_mode & 077) == 0);
        if (usable) {
            setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        } else {
            char tmpl[] = "/tmp/peekword-runtime-XXXXXX";
            if (mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", tmpl, 1);
        }
    }
}

bool SdlApp::init(const SdlAppConfig& config, std::string& error) {
    config_ = config;
    idle_.setEnabled(config.restWhenIdle && !config.headless);
    if (config.headless) prepareHeadlessEnvironment();
    // A tap is one press: no mouse events made up from touches reach us as real ones (they are
    // also filtered by id), and no touches made up from the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    renderer_ = std::make_unique<SdlRenderer>(config.resourcesDir);
    renderer_->textures().setArrivingCheck(config.page.pictureArriving);
    if (config.headless) {
        if (!renderer_->openOffscreen(config.width, config.height)) {
            error = std::string("no offscreen renderer: ") + SDL_GetError();
            return false;
        }
    } else {
        // In the browser the window is the page's canvas, as large as the page.
        int w = config.width;
        int h = config.height;
        int pageWidth = 0;
        int pageHeight = 0;
        if (config.page.viewportSize && config.page.viewportSize(pageWidth, pageHeight)) {
            w = pageWidth;
            h = pageHeight;
        }
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = std::string("no window: ") + SDL_GetError();
            return false;
        }
        // The game's icon in the title bar and the task switcher; the window works without it.
        if (config.windowIcon) {
            const std::string iconPath = config.resourcesDir + "/" + kWindowIcon;
            if (SDL_Surface* icon = IMG_Load(iconPath.c_str())) {
                SDL_SetWindowIcon(window_, icon);
                SDL_FreeSurface(icon);
            } else {
                Log::info("no window icon: " + iconPath);
            }
        }
        if (!renderer_->openWindow(window_)) {
            error = std::string("no renderer for the window: ") + SDL_GetError();
            return false;
        }
        SDL_StartTextInput();
    }
    audio_ = std::make_unique<SdlAudio>(config.resourcesDir);
    audio_->setArriving(config.page.pictureArriving);
    // Headless runs stay silent: even the dummy device costs a mixing thread whose shutdown waits
    // out a buffer period, several times the rest of the start-up.
    if (!config.headless && config.audioAfterFirstScreen) audioWaited_ = 0;
    else if (!config.headless) audio_->open();
    system_ = std::make_unique<SdlSystem>(window_);
    system_->setPageShare(config.page.shareText);
    system_->setPageKeepPictures(config.page.keepEveryPicture);
    engine_ = std::make_unique<Engine>(config.resourcesDir);
    engine_->setRenderBackend(renderer_.get());
    engine_->setAudioBackend(audio_.get());
    engine_->setSystemBackend(system_.get());
    updateScreenSize();
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlApp::updateScreenSize() {
    int pw = 0;
    int ph = 0;
    renderer_->outputSize(pw, ph);
    int ww = pw;
    int wh = ph;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    input_.setViewport(ww, wh, pw, ph);
    if (pw > 0 && ph > 0) engine_->setScreenSize(pw, ph);
    // A window's points are CSS pixels: the drawable has ratio pixels for each.
    const float ratio = window_ && ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : config_.pixelRatio;
    engine_->setPixelRatio(ratio);
    Insets safe = config_.safeArea;
    if (Insets page; config_.page.safeArea && config_.page.safeArea(page)) safe = page;
    engine_->setSafeArea(safe.scaled(ratio));
}

void SdlApp::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (window_) SDL_SetWindowSize(window_, width, height);
    else renderer_->resizeOffscreen(width, height);
    updateScreenSize();
    renderer_->invalidate();
}

bool SdlApp::step() {
    // The waiting sound opens in the frame after the first whole one, so that the page learns of
    // that one at once.
    if (audioWaited_ >= 0 && (drewWhole_ || ++audioWaited_ >= kAudioWaitFrames)) {
        audioWaited_ = -1;
        audio_->open();
    }
    SDL_Event event;
    bool tookInput = false;
    while (SDL_PollEvent(&event)) {
        tookInput = true;
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                     event.window.event == SDL_WINDOWEVENT_RESIZED)) {
            updateScreenSize();
            renderer_->invalidate();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            renderer_->invalidate();  // the window's picture must be drawn again
        } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            renderer_->invalidate();
        } else {
            SdlInput::apply(input_.translate(event), EventSystem::of(*engine_));
        }
    }
    if (quit_) return false;
    float dt = kFixedFrameTime;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (!config_.headless && engine_->frame() > 0) {
        dt = static_cast<float>(static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency()));
        dt = std::clamp(dt, 0.0f, 0.25f);  // a stalled frame must not jump the game ahead
    }
    lastFrame_ = now;
    const long loadsBefore = engine_->sceneLoads();
    const long drawnBefore = renderer_->framesDrawn();
    engine_->step(dt);
    idle_.frameDone(renderer_->framesDrawn() != drawnBefore || engine_->sceneLoads() != loadsBefore, tookInput);
    drewWhole_ = engine_->sceneLoads() == loadsBefore && renderer_->hasFrame() && !renderer_->textures().drewArriving();
    // What this frame saved is copied out where the data folder lives elsewhere (the browser).
    if (DataFolderChanges::take() && config_.page.dataFolderChanged) config_.page.dataFolderChanged();
    return !quit_;
}

void SdlApp::waitForNextFrame() {
    if (config_.headless) return;
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    if (idle_.resting()) {
        // Nothing changes: the next event wakes the loop at once, the rest beat at the latest.
        const double rest = IdleFrames::kRestBeatSeconds - elapsed;
        if (rest > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(rest * 1000.0));
        return;
    }
    const double rest = kFixedFrameTime - elapsed;
    if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
}

} // namespace pw
