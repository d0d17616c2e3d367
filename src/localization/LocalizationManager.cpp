// The localization store: language choice, loading strings, lookups and editor-mode key seeding.
#include "localization/LocalizationManager.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/ProjectFolder.h"
#include "platform/storage/AssetLoader.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "state/GameGlobalManger.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pw {

namespace {
// Holds the strings of one language in a map and answers lookups from it. Awake settles the
// language from the stored preference or the device, loads its file and, in the editor, seeds
// missing keys. A lookup that misses in the editor adds the key to the map and writes the whole
// map to the project file, and createLangKeys relies on that. The language must be set before any
// seeding, since the file's path is built from it.
constexpr const char* kPrefKey = "localization";

AssetLoader* assets() {
    Engine* e = Engine::current();
    return e ? &e->assets() : nullptr;
}
} // namespace

void LocalizationManager::Awake() {
    // A second instance removes its whole object and returns before it touches the preference or
    // loads anything.
    if (_instance && _instance != this) {
        if (Engine* e = gameObject()->engine()) e->Destroy(gameObject());
        return;
    }
    _instance = this;

    PreferenceStore& prefs = PreferenceStore::current();
    if (prefs.HasKey(kPrefKey)) {
        const std::string stored = prefs.GetString(kPrefKey);
        localization = installedOrDefault(stored, "the stored language");
        // Written back only when the fallback replaced the stored name.
        if (localization != stored) prefs.SetString(kPrefKey, localization);
    } else {
        localization = getDefaultLocale();
        prefs.SetString(kPrefKey, localization);
    }
    LoadLocalizedText(localization);
    // Seeding must follow the load: on an empty map every key would count as missing, and the
    // project file would be overwritten with fallback texts.
    if (Device::isEditor()) createLangKeys();
    if (Engine* e = gameObject()->engine()) e->DontDestroyOnLoad(gameObject());
}

void LocalizationManager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the instance that stays.
    if (_instance == this) _instance = nullptr;
}

std::vector<std::string> LocalizationManager::installedLanguages() {
    std::vector<std::string> names;
    // Without an engine there is no loader, and the list comes back empty, so no language counts
    // as installed.
    if (AssetLoader* a = assets())
        for (const TextAsset& t : a->loadAllText(kFolder)) names.push_back(t.name);
    return names;
}

bool LocalizationManager::isInstalledLanguage(const std::string& name) {
    const auto names = installedLanguages();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string LocalizationManager::installedOrDefault(const std::string& name, const std::string& source) {
    if (isInstalledLanguage(name)) return name;
    const std::string fallback = getDefaultLocale();
    Log::info("no localization file for " + source + " \"" + name + "\"; using " + fallback);
    return fallback;
}

std::string LocalizationManager::getDefaultLocale() {
    const std::string language = Device::systemLanguage();
    Log::info("my locale is " + language);
    for (const std::string& name : installedLanguages()) {
        if (name == language) {
            Log::info("matched installed locale " + name);
            return name;
        }
    }
    // Returned without a check that its file is installed; if it is not, the load logs that and
    // leaves the map empty.
    return kLastResort;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    // Emptied first, so a failed load does not leave the previous language's strings behind.
    localizedText = {};
    const std::string path = std::string(kFolder) + "\\" + fileName;
    AssetLoader* a = assets();
    auto asset = a ? a->loadText(path) : std::nullopt;
    if (asset) {
        parseLocalizedText(asset->text, asset->file, localizedText);
    } else {
        Log::info("Cannot find file! " + path);
    }
    // Set after a failed load too: ready means that loading has finished, and lookups then give
    // their fallback.
    isReady = true;
}

bool LocalizationManager::parseLocalizedText(const std::string& text, const std::string& file,
                                             std::map<std::string, std::string>& out) {
    out.clear();
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so takes the same exit as an array or a number.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Log::info("localization file " + file + " is not a JSON object; no strings loaded");
        return false;
    }
    int skipped = 0;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
        else ++skipped;
    }
    if (skipped > 0)
        Log::info("localization file " + file + ": " + std::to_string(skipped) +
                  " entries are not strings and were left out");
    Log::info("Data loaded, dictionary contains: " + std::to_string(out.size()) + " entries");
    return true;
}

// A stored string wins over the given value. In the editor each new key causes one write of the
// file; after that the map has the key and repeated lookups write nothing.
std::string LocalizationManager::GetLocalizedValue(const std::string& key, const std::string& value) {
    auto it = localizedText.find(key);
    if (it != localizedText.end()) return it->second;
    if (Device::isEditor()) {
        localizedText[key] = value;
        writeProjectFile();
    }
    return value;
}

std::string LocalizationManager::localized(const std::string& key) {
    LocalizationManager* store = instance();
    return store ? store->GetLocalizedValue(key, kMissingText) : kMissingText;
}

std::string LocalizationManager::projectFilePath(const std::string& language) {
    return ProjectFolder::file(std::string(kFolder) + "/" + language + ".json");
}

// The whole map as one JSON object, keys in byte order, two-space indent: the layout the content
// tool writes, so that seeding a key changes only that key's line.
void LocalizationManager::writeProjectFile() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : localizedText) doc[k] = v;
    const std::string path = projectFilePath(localization);
    // The replace handler substitutes invalid UTF-8, where the default would throw.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!DataFiles::replaceAtomic(path, text)) Log::info("could not write localization file " + path);
}

void LocalizationManager::createLangKeys() {
    const std::string fallbackRule = localization;
    // For Norwegian the key is its own text: "animals" seeds "animals", while for other languages
    // it seeds "MISSINGTEXT".
    auto fallbackFor = [&](const std::string& key) {
        return fallbackRule == "Norwegian" ? key : std::string(kMissingText);
    };
    const auto pictures = GameGlobalManger::allLevelPictures();
    for (const SpriteRef& picture : pictures) {
        const std::string key = getCategoryNameFromPath(picture->name);
        // Called for its seeding, so the result is dropped. Pictures that share a category give
        // the same key, and only the first can add it.
        GetLocalizedValue(key, fallbackFor(key));
    }
    // Covers categories that no picture belongs to.
    for (const std::string& category : GameGlobalManger::categoryPaths) {
        const std::string key = getCategoryNameFromPath(category);
        GetLocalizedValue(key, fallbackFor(key));
    }
    Log::info("total levels " + std::to_string(pictures.size()));
}

std::string LocalizationManager::getCategoryNameFromPath(const std::string& category) {
    return GameGlobalManger::getCategoryNameFromPath(category);
}

} // namespace pw
