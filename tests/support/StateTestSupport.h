// Helpers for the game state tests: a temporary data directory and preference store, an engine on
// the null backend over a resources folder, and runs of the store as the game scene starts it.
#pragma once

#include "localization/LocalizationComponents.h"
#include "localization/LocalizationManager.h"
#include "platform/backend/null/TestDriver.h"
#include "platform/core/Device.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/analytics/LocalAnalyticsSdk.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AdsManager.h"
#include "services/ServicesComponents.h"
#include "services/ServicesManager.h"
#include "services/privacyManager.h"
#include "state/GameGlobalManger.h"
#include "state/StateComponents.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pw::test {

inline std::string realResources() { return std::string(PEEKWORD_SOURCE_DIR) + "/resources"; }
inline std::string fixture(const std::string& name) { return std::string(PEEKWORD_SOURCE_DIR) + "/tests/data/nrbf/" + name; }

// The shipped resources as symbolic links under to, without the files named, so that a test can
// break or replace one.
inline void linkResources(const std::string& to, const std::vector<std::string>& leftOut = {}) {
    namespace fs = std::filesystem;
    const fs::path from = realResources();
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = fs::path(to) / fs::relative(entry.path(), from);
        if (entry.is_directory()) fs::create_directories(target);
        else fs::create_symlink(entry.path(), target);
    }
    for (const std::string& f : leftOut) fs::remove(fs::path(to) / f);
}

inline void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The events in the data directory's analytics file, one JSON object per line.
inline std::vector<nlohmann::ordered_json> analyticsEvents(const std::string& dataDir) {
    std::vector<nlohmann::ordered_json> events;
    std::ifstream in(dataDir + "/" + AnalyticsService::kFileName);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::ordered_json::parse(line));
    return events;
}

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFiles::setDirectory(data.path());
        prefs = std::make_unique<PreferenceStore>(data.path());
        PreferenceStore::setCurrent(prefs.get());
        Device::setEditor(false);
        Device::setSystemLanguageOverride("English");
        Device::setProjectResourcesPath("");
        GameGlobalManger::resetClassLevelValues();
        sdk = std::make_unique<LocalAnalyticsSdk>();
        AnalyticsSdk::setCurrent(sdk.get());
        registerStateComponents();
        registerLocalizationComponents();
        registerServicesComponents();
        newEngine();
    }
    void TearDown() override {
        driver.reset();
        PreferenceStore::setCurrent(nullptr);
        prefs.reset();
        DataFiles::setDirectory("");
        Device::setEditor(false);
        Device::setSystemLanguageOverride("");
        GameGlobalManger::resetClassLevelValues();
        AnalyticsSdk::setCurrent(nullptr);
        sdk.reset();
    }

    // A new engine: every component of the previous one is gone (as after a restart).
    void newEngine() {
        driver.reset();
        driver = std::make_unique<TestDriver>(resources);
    }
    Engine& engine() { return driver->engine(); }

    LocalizationManager* startLocalization() {
        return engine().createObject("LocalizationManager")->AddComponent<LocalizationManager>();
    }
    // The game scene's store, created (and so loaded) now.
    GameGlobalManger* startStore() { return engine().createObject("GameGlobalManger")->AddComponent<GameGlobalManger>(); }
    // The consent controller with the player's answer given (as the dialog leaves it).
    privacyManager* giveConsent(bool given = true) {
        auto* privacy = engine().createObject("privacyManager")->AddComponent<privacyManager>();
        privacy->consent = given;
        return privacy;
    }
    // A fresh start of the program: a new engine, the localization store, then the game state.
    GameGlobalManger* run() {
        newEngine();
        startLocalization();
        return startStore();
    }
    bool logged(const std::string& fragment) const { return driver->log().contains(fragment); }
    std::string levelFile(int category, int level, const std::string& language) const {
        return data.file("Data" + std::to_string(category) + "_" + std::to_string(level) + language + ".dat");
    }

    std::string resources = realResources();
    TempDir data;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<TestDriver> driver;
    std::unique_ptr<LocalAnalyticsSdk> sdk;  // no remote address: fetches fail, defaults stay
};

} // namespace pw::test
