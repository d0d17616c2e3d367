// Entry point of the peekword program: options, resources, the SDL program and the frame loop.
#include "app/CommandLine.h"
#include "app/GameComponents.h"
#include "app/MotionHint.h"
#include "app/ObjectReport.h"
#include "app/ScreenReaderPage.h"
#include "app/ScriptRunner.h"
#include "app/Tools.h"
#include "app/UpcomingCategories.h"
#include "localization/LocalizationManager.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/backend/web/BrowserPage.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/sdk/ads/HouseAdNetwork.h"
#include "platform/sdk/analytics/LocalAnalyticsSdk.h"
#include "platform/sdk/analytics/RecordUploader.h"
#include "platform/sdk/analytics/UploadQueue.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/FileAddress.h"
#include "platform/storage/PreferenceStore.h"
#include "play/Manager.h"
#include "presentation/setCamera.h"
#include "services/ConsentDialog.h"
#include "state/DailyPicture.h"
#include "state/GameGlobalManger.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The scene the game starts in.
constexpr const char* kFirstScene = "Loading";
// The exit status of a start on a data folder that another game (or prefs set) is using, or that
// cannot be locked at all.
constexpr int kFolderInUse = 3;

int usageError(const std::string& message) {
    std::fprintf(stderr, "peekword: %s\nTry 'peekword --help' for the options.\n", message.c_str());
    return pw::CommandLine::kUsageError;
}

int failure(const std::string& message) {
    // The message may hold names from files (a scene's objects): escaped as log lines are.
    std::fprintf(stderr, "peekword: %s\n", pw::Log::escaped(message).c_str());
    return 1;
}

bool isResourcesDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p / "scenes", ec);
}

// The makers' collector: --collector, otherwise resources/analytics.json's "collector"; empty when
// none is configured (or the one given is not an http(s) address, with a log line).
std::string collectorAddress(const std::string& option, const std::string& resources) {
    std::string address = option;
    if (address.empty()) {
        const std::string path = (fs::path(resources) / "analytics.json").string();
        std::ifstream in(path);
        if (in) {
            const auto settings = nlohmann::json::parse(in, nullptr, false);
            const auto field = settings.is_object() ? settings.find("collector") : settings.end();
            if (settings.is_discarded() || !settings.is_object() || (field != settings.end() && !field->is_string()))
                pw::Log::info(path + " is not an object with a \"collector\" address; no collector");
            else if (field != settings.end())
                address = field->get<std::string>();
        }
    }
    if (!address.empty() && !pw::RecordUploader::acceptable(address)) {
        pw::Log::info("the collector '" + address + "' is not an http:// or https:// address; the records stay on this device");
        address.clear();
    }
    return address;
}

// The resources folder: the one given, or "resources" in the working folder, next to the
// program, or one folder above it (a build folder inside the source tree).
std::string findResources(const std::string& given, const char* argv0, std::string& error) {
    if (!given.empty()) {
        std::error_code ec;
        if (!fs::is_directory(given, ec)) {
            error = "resources folder '" + given + "' does not exist";
            return {};
        }
        if (!isResourcesDir(given)) {
            error = "resources folder '" + given + "' has no scenes/ folder";
            return {};
        }
        return given;
    }
    std::vector<fs::path> candidates{fs::path("resources")};
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    if (!exe.empty()) {
        candidates.push_back(exe.parent_path() / "resources");
        candidates.push_back(exe.parent_path().parent_path() / "resources");
    }
    for (const auto& c : candidates)
        if (isResourcesDir(c)) return c.string();
    error = "no resources folder found (looked for resources/scenes in the working folder and next to the "
            "program); use --resources DIR";
    return {};
}

#ifndef __EMSCRIPTEN__
// Runs a tool command ("prefs", "save", "levels", "analytics", "check-layout", "daily") when the words name one; -1
// otherwise. The folder options may stand before or after the tool's own words. (A browser page has
// no command line: its program is built without them, which keeps it smaller to download.)
int runTool(int argc, char** argv) {
    std::vector<std::string> words;
    std::string dataDir, resourcesDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--data-dir" || a == "--resources") && i + 1 < argc) {
            (a == "--data-dir" ? dataDir : resourcesDir) = argv[++i];
            continue;
        }
        words.push_back(a);
    }
    if (!pw::Tools::isToolCommand(words)) return -1;
    pw::Log::setQuiet(true);  // tool output is data on stdout; messages go to stderr explicitly
    std::string error;
    if (words[0] == "levels" || words[0] == "check-layout" || words[0] == "daily") {
        resourcesDir = findResources(resourcesDir, argc > 0 ? argv[0] : nullptr, error);
        if (resourcesDir.empty()) return failure(error);
    }
    if (dataDir.empty()) dataDir = pw::SdlSystem::defaultDataDir();
    // prefs set writes the store that a running game writes (and would undo the change); the
    // commands that only read work beside a game.
    pw::DataFolderLock lock;
    if (words.size() >= 2 && words[0] == "prefs" && words[1] == "set" &&
        lock.acquire(dataDir) == pw::DataFolderLock::State::InUse) {
        failure("the game is running with the data folder " + dataDir + "; prefs set needs it to have ended");
        return kFolderInUse;
    }
    pw::DataFiles::setDirectory(dataDir);
    return pw::Tools::run(words, dataDir, resourcesDir, std::cout, std::cerr);
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
    if (int tool = runTool(argc, argv); tool >= 0) return tool;
#endif
    const pw::CommandLine::Result parsed = pw::CommandLine::parse(argc, argv);
    switch (parsed.action) {
        case pw::CommandLine::Action::Error: return usageError(parsed.error);
        case pw::CommandLine::Action::Help: std::fputs(pw::CommandLine::helpText().c_str(), stdout); return 0;
        case pw::CommandLine::Action::Version: std::puts(pw::CommandLine::versionText().c_str()); return 0;
        case pw::CommandLine::Action::Run: break;
    }
    const pw::CommandLineOptions& opts = parsed.options;

    std::string error;
    const bool browser = pw::BrowserPage::active();
    const std::string resources = findResources(browser ? pw::BrowserPage::kResourcesDir : opts.resourcesDir,
                                                argc > 0 ? argv[0] : nullptr, error);
    if (resources.empty()) return failure(error);

    std::string dataDir = browser ? pw::BrowserPage::kDataDir
                                  : (opts.dataDir.empty() ? pw::SdlSystem::defaultDataDir() : opts.dataDir);
    if (dataDir.empty()) return failure("no data folder available; use --data-dir DIR");
    if (!pw::DataFiles::ensureDirectory(dataDir)) return failure("cannot create the data folder '" + dataDir + "'");
    // One game per data folder: two would write the same store and each would roll the other
    // back. Nothing in the folder is written before the lock is held. (A browser tab is a process
    // of its own with its own storage.)
    static pw::DataFolderLock folderLock;
    std::string lockProblem;
    if (!browser) {
        switch (folderLock.acquire(dataDir, &lockProblem)) {
        case pw::DataFolderLock::State::Held: break;
        case pw::DataFolderLock::State::InUse: {
            const std::string message = "the game is already running with the data folder " + dataDir;
            failure(message);
            if (!opts.headless) pw::SdlSystem::showMessage("PeekWord", "PeekWord: " + message + ".");
            return kFolderInUse;
        }
        case pw::DataFolderLock::State::Unavailable: {
            // Running unlocked would let a second game on the folder undo this one's progress.
            const std::string message = "no lock can be had on the data folder " + dataDir + " (" + lockProblem +
                                        "); not starting, so that a second game on it cannot undo this one's progress";
            failure(message);
            if (!opts.headless) pw::SdlSystem::showMessage("PeekWord", "PeekWord: " + message + ".");
            return kFolderInUse;
        }
        }
    }
    pw::DataFiles::setDirectory(dataDir);
    // The lock is held: the store may look after its log at the open.
    if (!browser) pw::PreferenceStore::setSoleWriter(true);
    if (browser) {
        // The browser's storage takes the folder as whole files after every save: a rollback
        // journal keeps the preference store one small file, and the log goes to the page's
        // console only, so that it is not copied out with every save.
        pw::PreferenceStore::setRollbackJournal(true);
    }
    // The terminal shows only errors unless asked for every line; in the browser the page's
    // console is the whole log, except the lines that name the answer (the page has no log file).
    // Set before the log file is opened, so that a log file refused shows on a verbose terminal.
    pw::Log::setVerbose(opts.verbose || browser);
    pw::Log::setSpoilersShown(opts.verbose && !browser);
    // The log of the last run, next to the saves.
    if (!browser) pw::Log::setFile((fs::path(dataDir) / "peekword.log").string(), true);
    if (!lockProblem.empty()) pw::Log::info("data folder lock: " + lockProblem);
    // A run killed in the middle of a save leaves its temporary file behind.
    if (int stale = pw::AtomicFile::removeStaleTemporaries(dataDir); stale > 0)
        pw::Log::info("removed " + std::to_string(stale) + " temporary file(s) left by an interrupted save in " + dataDir);
    if (!opts.today.empty()) pw::DailyPicture::todayOverride = pw::parseIsoDate(opts.today);
    if (opts.seed) {
        pw::Random::InitState(*opts.seed);
        pw::Manager::shuffleSeed = *opts.seed;  // the letter shuffles repeat too
    }

    // The analytics and remote-configuration SDK; a path without a scheme is a local file (in the
    // browser: an address relative to the page).
    std::string remoteConfig = opts.remoteConfig;
    if (!browser && !remoteConfig.empty() && !pw::hasAddressScheme(remoteConfig))
        remoteConfig = pw::fileAddress(remoteConfig);
    auto analytics = std::make_unique<pw::LocalAnalyticsSdk>(remoteConfig);
    pw::AnalyticsSdk::setCurrent(analytics.get());
    // The makers' collector: records go to it while the player agrees, from a worker thread (in
    // the browser, whose build names its collector in the page's analytics.json, through the
    // page's fetch between frames). Without one nothing leaves the device.
    std::unique_ptr<pw::RecordUploader> uploader;
    {
        const std::string collector =
            collectorAddress(browser ? pw::BrowserPage::collector() : opts.collector, resources);
        if (!collector.empty()) {
            uploader = std::make_unique<pw::RecordUploader>(
                collector, (fs::path(dataDir) / pw::UploadQueue::kFileName).string(), pw::makeRecordSender());
            pw::RecordUploader::setCurrent(uploader.get());
        }
    }

    std::vector<pw::ScriptCommand> commands;
    const bool scripted = !opts.script.empty();
    if (scripted && !pw::ScriptRunner::load(opts.script, commands, error)) return failure(error);

    auto appOwner = std::make_unique<pw::SdlApp>();
    pw::SdlApp& app = *appOwner;
    pw::SdlAppConfig config;
    config.resourcesDir = resources;
    config.headless = opts.headless;
    config.width = opts.windowWidth;
    config.height = opts.windowHeight;
    config.pixelRatio = opts.pixelRatio;
    config.safeArea = opts.safeArea;
    if (browser) {
        config.page = pw::BrowserPage::host();
        config.windowIcon = false;
        config.audioAfterFirstScreen = true;
    }
    // A player's window or page rests while nothing changes; a scripted run counts its frames.
    config.restWhenIdle = !scripted;
    if (!app.init(config, error)) return failure(error);
    // A consent given in an earlier run holds from the first record on: the records the start
    // writes before the privacy controller starts are queued for the collector too.
    if (uploader && pw::consent::stored().value_or(false)) uploader->setConsent(true);
    pw::Device::setEditor(opts.editor);
    pw::Device::setSystemLanguageOverride(opts.language);
    // The system's wish for less motion: the page's media feature in the browser, the desktop's
    // hint elsewhere; the player's own choice in the menu goes before it.
    pw::Device::setSystemAsksLessMotion(browser ? pw::BrowserPage::prefersReducedMotion() : pw::MotionHint::desktop());
    // --lang is the player's choice of language: the stored choice, which the localization store
    // checks against the installed languages when it starts.
    if (!opts.language.empty()) pw::PreferenceStore::current().SetString("localization", opts.language);
    pw::registerGameComponents();
    pw::AdvertisingSdk::install(std::make_shared<pw::HouseAdNetwork>(opts.ads));

    pw::Engine& engine = app.engine();
    if (!engine.loadSceneNow(kFirstScene, &error))
        return failure("could not load the scene " + std::string(kFirstScene) + ": " + error);
    // Full screen suits a desktop only when asked for: the start scene then carries the screen mode.
    if (opts.fullscreen) engine.createObject("ScreenMode")->AddComponent<pw::setCamera>();

    if (browser) {
        // The page calls each frame from its display refresh, also after main has returned: the
        // program is kept for the rest of the page's life.
        static_cast<void>(analytics.release());  // kept with the program for the page's life
        pw::RecordUploader* keptUploader = uploader.release();
        pw::SdlApp* kept = appOwner.release();
        pw::BrowserPage::setObjectQuery([kept](const std::string& name) {
            return pw::ObjectReport::describe(kept->engine(), name);
        });
        pw::BrowserPage::setUpcomingQuery([] { return pw::UpcomingCategories::json(pw::GameGlobalManger::Instance()); });
        pw::BrowserPage::setLanguageQuery([] {
            const pw::LocalizationManager* strings = pw::LocalizationManager::instance();
            return strings ? strings->localization : std::string();
        });
        static pw::ScreenReaderPage screenReader(*kept);
        pw::BrowserPage::runFrames([kept, keptUploader] {
            if (pw::BrowserPage::takeWake()) kept->wake();
            const bool more = kept->step();
            if (keptUploader) keptUploader->tick();
            screenReader.afterFrame();
            // The page's loading screen stays until the game's first screen is drawn whole.
            if (kept->drewWhole() && kept->engine().sceneName() != kFirstScene) pw::BrowserPage::firstScreenShown();
            pw::BrowserPage::restFrames(kept->resting(), kept->audio().playing());
            return more;
        });
        return 0;
    }

    std::unique_ptr<pw::ScriptRunner> runner;
    if (scripted) {
        runner = std::make_unique<pw::ScriptRunner>(engine, std::move(commands));
        runner->setResize([&app](int width, int height) { app.resize(width, height); });
    }

    // Frames to run: without a script, --frames (headless: 1 by default, a window: until closed);
    // with one, --frames more after the script ends (headless: none, a window: until closed).
    std::optional<long> limit = opts.frames;
    if (!limit && opts.headless) limit = scripted ? 0 : 1;
    long framesAfterScript = 0;
    bool scriptDone = !scripted;
    int exitCode = 0;
    for (;;) {
        if (!scriptDone) {
            const pw::ScriptRunner::Status s = runner->beforeFrame();
            if (s == pw::ScriptRunner::Status::Failed) {
                exitCode = 1;
                break;
            }
            if (s == pw::ScriptRunner::Status::Quit) break;
            if (s == pw::ScriptRunner::Status::Finished) scriptDone = true;
        }
        if (scriptDone) {
            if (limit && framesAfterScript >= *limit) break;
            ++framesAfterScript;
        }
        if (!app.step()) break;
        // Headless and scripted runs are checks: a scene that cannot be loaded fails them.
        if ((opts.headless || scripted) && !engine.sceneLoadFailure().empty()) {
            exitCode = 1;
            break;
        }
        app.waitForNextFrame();
    }

    // The end of a run is a quiet moment: the store's log is folded into its database.
    pw::PreferenceStore::current().checkpoint();

    // A run that ended before its first drawn frame (the start scene hands over at the end of the
    // first one) runs on to it, so that there is a picture to save.
    for (int extra = 0; !opts.screenshot.empty() && !app.renderer().hasFrame() && extra < 3; ++extra)
        if (!app.step()) break;
    if (!opts.screenshot.empty() && !app.renderer().saveScreenshot(opts.screenshot)) exitCode = 1;
    // At quit: what is queued goes now, if the collector answers within a few seconds.
    if (uploader) uploader->flush(std::chrono::seconds(3));
    return exitCode;
}
