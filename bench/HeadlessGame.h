// The whole game in a benchmark's process: a fresh data folder of its own (or a given one), its
// preference store, and the SDL program headless (offscreen software renderer, no sound) started
// in "Loading".
#pragma once

#include "BenchPaths.h"
#include "app/GameComponents.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pw::bench {

class HeadlessGame {
public:
    // error says why when the game could not start (then app() must not be used). A given data
    // folder is used as it is and kept; without one the game gets a fresh folder, removed at the end.
    explicit HeadlessGame(std::string& error, std::string resourcesDir = resources(), std::string dataDir = {}) {
        if (dataDir.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "peekword-bench-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) {
                error = "cannot create a data folder";
                return;
            }
            dataDir = pattern;
            ownDataDir_ = true;
        }
        dataDir_ = dataDir;
        Log::setQuiet(true);
        DataFiles::setDirectory(dataDir_);
        prefs_.emplace(dataDir_);
        PreferenceStore::setCurrent(&*prefs_);
        app_ = std::make_unique<SdlApp>();
        SdlAppConfig config;
        config.resourcesDir = resourcesDir;
        config.headless = true;
        if (!app_->init(config, error)) return;
        registerGameComponents();
        if (!app_->engine().loadSceneNow("Loading", &error)) return;
        started_ = true;
    }
    ~HeadlessGame() {
        app_.reset();
        PreferenceStore::setCurrent(nullptr);
        prefs_.reset();
        std::error_code ec;
        if (ownDataDir_) std::filesystem::remove_all(dataDir_, ec);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    static std::string resources() { return (sourceDir() / "resources").string(); }
    bool started() const { return started_; }
    SdlApp& app() { return *app_; }

private:
    std::string dataDir_;
    bool ownDataDir_ = false;
    std::optional<PreferenceStore> prefs_;
    std::unique_ptr<SdlApp> app_;
    bool started_ = false;
};

} // namespace pw::bench
