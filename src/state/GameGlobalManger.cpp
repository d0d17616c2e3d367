// The game state store: load and save of the progress, the level save file, the level lists and
// the advance from one level to the next.
#include "state/GameGlobalManger.h"

#include "localization/LocalizationManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/ProjectFolder.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AdsManager.h"
#include "services/ServicesManager.h"
#include "services/privacyManager.h"
#include "state/DailyPicture.h"
#include "state/LevelData.h"
#include "state/LevelListEntries.h"
#include "state/PlayerComfort.h"
#include "state/SolvedPictures.h"
#include "state/StoredValues.h"
#include "state/saturatingAdd.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace pw {

namespace {

PreferenceStore& prefs() { return PreferenceStore::current(); }

// The whole text as a decimal int, or nothing.
std::optional<int> parseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return value;
}

// Size, modification time and inode of a file; false when it does not exist.
bool fileIdentity(const std::string& path, long long& size, long long& mtimeNs, long long& inode) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    size = static_cast<long long>(st.st_size);
    mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    inode = static_cast<long long>(st.st_ino);
    return true;
}

// A saved array replaces the store's only when it has entries; with entries it must have the
// store's size, or the record cannot be used (letter buttons and tiles are indexed by it).
template <class T>
bool fits(const std::optional<std::vector<T>>& saved, size_t size) {
    return !saved || saved->empty() || saved->size() == size;
}

} // namespace

// ---- Lifecycle -----------------------------------------------------------------------------

void GameGlobalManger::Awake() {
    // Registration.
    if (instance && instance != this) {
        if (Engine* e = gameObject()->engine()) e->Destroy(gameObject());
        return;
    }
    instance = this;
    // The text size and the motion choice, before any screen draws.
    PlayerComfort::apply();

    // The language.
    const std::string lang = language();
    Log::info("current localization " + lang);

    // Fresh start.
    PreferenceStore& p = prefs();
    const bool fresh = !p.HasKey("saveDataVersion") ||
                       (Device::isEditor() && p.GetInt("saveDataVersion") != saveDataVersion);
    if (fresh) {
        setDefaults();
        ResetLoadedLevelData();
        Save();
    } else {
        // Shared values, each checked against what play can reach.
        tutorialGame = StoredValues::tutorialStep(p.GetInt("tutorialGame"));
        levelsWithoutAds = StoredValues::levelsWithoutAds(p.GetInt("levelsWithoutAds"));
        // A profile that never stored a volume plays at the default one, not muted.
        masterVolume = StoredValues::volume(p.GetFloat("masterVolume", 0.75f), 0.75f);
        bonusCurrency = p.HasKey("bonusCurrency") ? StoredValues::balance("bonusCurrency", p.GetInt("bonusCurrency")) : 0;
        currency = p.HasKey("currency") ? StoredValues::balance("currency", p.GetInt("currency")) : 0;

        // This language's progress.
        if (!p.HasKey(lang + "currentCategoryIdx") || !loadLanguageProgress(lang)) startLanguageFresh();

        // The level in progress.
        LoadLevel();
        Log::info("app path " + Device::persistentDataPath());
    }

    // Development prices.
    if (Device::isEditor()) {
        costRemoveLetter = 1;
        costLockLetter = 1;
        costSkipLevel = 1;
        costMoreReveals = 1;
    }

    // Derived values and the level list. A list chosen once (by the conversion of old
    // progress) stays the list of every later start; otherwise the remote configuration's list
    // stays in force from one run to the next, so that a run without network keeps the order.
    currentCategoryName = getCategoryNameFromPath(currentCategoryPath);
    combinedLevel = currentLevel + currentCategoryIdx * 100;
    if (p.HasKey("levelListSelection")) currentLevelList = p.GetInt("levelListSelection");
    else if (std::optional<int> remote = ServicesManager::levelListInForce()) currentLevelList = *remote;
    loadLevelList(currentLevelList);
    // A stored position beyond the list in use moves within that list; the list stays.
    if (!StoredValues::listPosition(lang + "currentLevelIdx", currentLevelIdx, levelListArray.size(),
                                    "the entry of the level being played in the same list, or else its last entry")) {
        placeWithinList(lang);
        setRevealCostsByIdx(currentLevelIdx);
    }
    // The gallery's record of a returning player: the positions played before solves were
    // recorded, taken once from the list in force now.
    SolvedPictures(p, lang).deriveOnce(levelListArray, currentLevelIdx);
    // The daily's record of older versions (one per language) becomes the one record.
    DailyPicture::migrate(p);

    // A level solved before the game was left: its bonus is booked, its coins are still owed.
    if (rewardsBookedLevel != 0 && rewardsBookedLevel != combinedLevel) rewardsBookedLevel = 0;
    if (rewardsBookedLevel != 0) {
        bonusReward = saturatingAdd(remainingReveals, levelClearBonus);
        creditsReward = levelCreditReward;
    }
}

void GameGlobalManger::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameGlobalManger::startLanguageFresh() {
    setLocalizedGameDefaults();
    ResetLoadedLevelData();
    Save();
}

// The load's restore of one language's stored progress; false when it cannot be used (the caller
// starts this language afresh).
bool GameGlobalManger::loadLanguageProgress(const std::string& lang) {
    PreferenceStore& p = prefs();
    // Balances kept per language by older versions go to the coins. The new total is stored
    // in the same transaction that deletes them, so a crash cannot lose those coins.
    std::vector<std::string> legacyKeys;
    for (const char* legacy : {"bonusCurrency", "currency"}) {
        const std::string key = lang + legacy;
        if (p.HasKey(key)) {
            currency = saturatingAdd(currency, StoredValues::balance(key, p.GetInt(key)));
            legacyKeys.push_back(key);
        }
    }
    if (!legacyKeys.empty()) {
        PreferenceStore::Transaction transaction(p);
        p.SetInt("currency", currency);
        for (const std::string& key : legacyKeys) p.DeleteKey(key);
        transaction.commit();
    }
    // Category and level.
    const int categoryIdx = p.GetInt(lang + "currentCategoryIdx");
    if (categoryIdx < 0 || categoryIdx >= static_cast<int>(categoryPaths.size())) {
        Log::info("stored category " + std::to_string(categoryIdx) + " of " + lang + " (" + lang +
                  "currentCategoryIdx) is outside the category table; starting this language afresh");
        return false;
    }
    const int level = p.GetInt(lang + "currentLevel");
    if (level < 1 || level > StoredValues::kMostLevelNumber) {
        Log::info("stored level " + std::to_string(level) + " of " + lang + " (" + lang + "currentLevel) is outside 1 to " +
                  std::to_string(StoredValues::kMostLevelNumber) + "; starting this language afresh");
        return false;
    }
    currentCategoryIdx = categoryIdx;
    currentCategoryPath = categoryPaths[static_cast<size_t>(categoryIdx)];
    currentLevel = level;
    rewardsBookedLevel = p.GetInt(lang + kRewardsBookedKey);

    if (p.HasKey(lang + "currentLevelIdx")) {
        // The list position.
        const int idx = p.GetInt(lang + "currentLevelIdx");
        if (idx < 0) {
            Log::info("stored list position " + std::to_string(idx) + " of " + lang + " (" + lang +
                      "currentLevelIdx) is below 0; starting this language afresh");
            return false;
        }
        currentLevelIdx = idx;
    } else {
        placeWithoutPosition(lang);
    }
    // The reveal prices of the list position.
    setRevealCostsByIdx(currentLevelIdx);
    return true;
}

void GameGlobalManger::placeWithoutPosition(const std::string& lang) {
    if (currentLevel > 1 || currentCategoryIdx >= 2) {
        // Progress of a version without level lists: its place in the sorted list.
        PreferenceStore& p = prefs();
        currentLevelList = 0;
        p.SetInt("levelListSelection", 0);
        loadLevelList(0);
        currentLevelIdx = 0;
        combinedLevel = currentLevel + currentCategoryIdx * 100;
        for (size_t i = 0; i < levelListArray.size(); ++i) {
            if (levelListArray[i] == combinedLevel) {
                currentLevelIdx = static_cast<int>(i);
                p.SetInt(lang + "currentLevelIdx", currentLevelIdx);
            }
        }
    } else {
        // No list position and no older progress: the start of the list.
        currentLevelIdx = 0;
    }
}

void GameGlobalManger::placeWithinList(const std::string& lang) {
    // Past the end of the list the player was further on than its last entry, the nearest place
    // the list has; the level being played stays what it is, and where the list holds that level,
    // the position is that level's own.
    const int length = static_cast<int>(levelListArray.size());
    currentLevelIdx = std::max(length - 1, 0);
    for (int i = 0; i < length; ++i) {
        if (levelListArray[static_cast<size_t>(i)] == combinedLevel) {
            currentLevelIdx = i;
            break;
        }
    }
    prefs().SetInt(lang + "currentLevelIdx", currentLevelIdx);
}

// ---- Game state store ------------------------------------------------------------------------

void GameGlobalManger::setLocalizedGameDefaults() {
    currentLevel = levelDefault;
    currentCategoryIdx = categoryIdxDefault;
    if (categoryIdxDefault >= 0 && categoryIdxDefault < static_cast<int>(categoryPaths.size())) {
        currentCategoryPath = categoryPaths[static_cast<size_t>(categoryIdxDefault)];
    } else {
        Log::info("default category " + std::to_string(categoryIdxDefault) + " is outside the category table");
        currentCategoryPath.clear();
    }
    combinedLevel = levelDefault + categoryIdxDefault * 100;
    currentLevelIdx = levelIdxDefault;
    rewardsBookedLevel = 0;
    // The tile prices follow the list position on every path that sets it.
    setRevealCostsByIdx(currentLevelIdx);
}

void GameGlobalManger::setDefaults() {
    currency = currencyDefault;
    bonusCurrency = 0;
    tutorialGame = 0;
    levelsWithoutAds = -1;
    masterVolume = 0.75f;
    setLocalizedGameDefaults();
}

void GameGlobalManger::ResetLoadedLevelData() {
    selectableChars = std::vector<char32_t>(selectableCharsCount, U'\0');
    openedButtons = std::vector<std::string>(openedButtonsCount);
    lockedInChars = std::vector<bool>(selectableCharsCount, false);
    correctChars = std::vector<char32_t>(selectableCharsCount, U'\0');
    remainingReveals = maxReveals;
}

void GameGlobalManger::setRevealCostsByIdx(int level) {
    revealCost = level < 41 ? std::span<int, 3>(revealCostIntro) : std::span<int, 3>(revealCostHard);
}

void GameGlobalManger::Save() {
    PreferenceStore& p = prefs();
    const std::string lang = language();
    {
        // All keys in one transaction: one sync, and a crash keeps all of them or none.
        PreferenceStore::Transaction transaction(p);
        p.SetInt("saveDataVersion", saveDataVersion);
        mode().saveProgress(p, lang);
        p.SetInt("currency", currency);
        p.SetInt("bonusCurrency", bonusCurrency);
        p.SetInt("tutorialGame", tutorialGame);
        p.SetInt("levelsWithoutAds", levelsWithoutAds);
        p.SetFloat("masterVolume", masterVolume);
        transaction.commit();
    }
    SaveCurrentLevel();
}

int GameGlobalManger::heldCoins() const {
    return rewardsBookedLevel != 0 ? saturatingAdd(currency, creditsReward) : currency;
}

void GameGlobalManger::ResetSavedProgress() {
    GameGlobalManger* target = instance ? instance : this;
    target->setDefaults();
    target->ResetLoadedLevelData();
    target->Save();
}

std::string GameGlobalManger::language() {
    LocalizationManager* store = LocalizationManager::instance();
    if (!store) {
        const std::string fallback = LocalizationManager::getDefaultLocale();
        Log::info("no localization store; the game state uses " + fallback);
        return fallback;
    }
    return store->localization;
}

// ---- Level save file -------------------------------------------------------------------------

std::string GameGlobalManger::levelFilePath() { return mode().levelFilePath(); }

LevelData GameGlobalManger::levelRecord() const {
    LevelData record;
    record.saveDataVersion = saveDataVersion;
    record.remainingReveals = remainingReveals;
    record.selectableChars = selectableChars;
    std::vector<std::optional<std::string>> tiles;
    tiles.reserve(openedButtons.size());
    for (const std::string& name : openedButtons)
        tiles.push_back(name.empty() ? std::nullopt : std::optional<std::string>(name));
    record.openedButtons = std::move(tiles);
    record.lockedInChars = lockedInChars;
    record.correctChars = correctChars;
    return record;
}

void GameGlobalManger::rememberLevelFile(const std::string& path, std::vector<uint8_t> bytes) {
    levelFile_ = {};
    if (!fileIdentity(path, levelFile_.size, levelFile_.mtimeNs, levelFile_.inode)) return;
    levelFile_.path = path;
    levelFile_.bytes = std::move(bytes);
}

void GameGlobalManger::SaveCurrentLevel() {
    // A data folder that cannot be written keeps what it holds; the store has said so once.
    if (prefs().isOpen() && !prefs().isWritable()) return;
    const std::string path = levelFilePath();
    std::vector<uint8_t> bytes = levelRecord().toBytes();
    long long size = 0, mtime = 0, inode = 0;
    if (levelFile_.path == path && levelFile_.bytes == bytes && fileIdentity(path, size, mtime, inode) &&
        size == levelFile_.size && mtime == levelFile_.mtimeNs && inode == levelFile_.inode)
        return;  // the file holds these bytes already
    std::string error;
    if (!AtomicFile::writeAll(path, bytes, &error)) {
        levelFile_ = {};
        Log::info("could not write level save file " + path + ": " + error);
        return;
    }
    rememberLevelFile(path, std::move(bytes));
}

void GameGlobalManger::LoadLevel() {
    ResetLoadedLevelData();
    const std::string path = levelFilePath();
    if (!DataFiles::exists(path)) return;
    std::string why;
    std::optional<std::vector<uint8_t>> bytes = AtomicFile::readAll(path, LevelData::kMaxFileBytes, &why);
    std::optional<LevelData> record;
    if (bytes) {
        record = LevelData::fromBytes(*bytes, &why);
        if (record) rememberLevelFile(path, std::move(*bytes));
        else why = "'" + path + "': " + why;
    }
    if (record &&
        !(fits(record->selectableChars, selectableCharsCount) && fits(record->openedButtons, openedButtonsCount) &&
          fits(record->lockedInChars, selectableCharsCount) && fits(record->correctChars, selectableCharsCount))) {
        record.reset();
        why = "an array has a size the level does not have";
    }
    if (!record) {
        Log::info("level save file " + path + " holds no usable record (" + why +
                  "); the level starts fresh and the file is replaced at the next save");
        return;
    }
    if (record->saveDataVersion < saveDataVersion) return;
    if (record->selectableChars && !record->selectableChars->empty()) selectableChars = *record->selectableChars;
    if (record->openedButtons && !record->openedButtons->empty()) {
        openedButtons.clear();
        for (const auto& name : *record->openedButtons) openedButtons.push_back(name.value_or(""));
    }
    if (record->lockedInChars && !record->lockedInChars->empty()) lockedInChars = *record->lockedInChars;
    if (record->correctChars && !record->correctChars->empty()) correctChars = *record->correctChars;
    remainingReveals = StoredValues::reveals(path, record->remainingReveals, maxReveals);
}

void GameGlobalManger::DeleteLevel() {
    ResetLoadedLevelData();
    levelFile_ = {};
    const std::string path = levelFilePath();
    if (DataFiles::exists(path) && !DataFiles::remove(path)) Log::info("could not delete level save file " + path);
}

// ---- Level catalogue ----------------------------------------------------------------------------

std::string GameGlobalManger::getCategoryNameFromPath(const std::string& category) {
    const size_t first = category.find('_');
    if (first == std::string::npos) {
        Log::info("\"" + category + "\" has no name part");
        return "";
    }
    const size_t second = category.find('_', first + 1);
    return category.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string GameGlobalManger::getCategoryIdxFromPath(const std::string& category) {
    return category.substr(0, category.find('_'));
}

bool GameGlobalManger::decodeCombined(int combined, int& categoryIdx, int& level) {
    if (combined < 0) return false;
    categoryIdx = combined / 100;
    level = combined - categoryIdx * 100;
    // Level numbers start at 1: 0 (the filler of a list that could not be loaded) or 300 name
    // no picture.
    return categoryIdx < static_cast<int>(categoryPaths.size()) && level >= 1;
}

void GameGlobalManger::LoadCategory(const std::string& category) {
    Engine* e = Engine::current();
    levelsInCategory = e ? static_cast<int>(e->assets().loadAllSprites("Levels\\" + category).size()) : 0;
}

std::vector<SpriteRef> GameGlobalManger::allLevelPictures() {
    std::vector<SpriteRef> pictures;
    Engine* e = Engine::current();
    if (!e) return pictures;
    AssetLoader& assets = e->assets();
    std::vector<std::string> folders;
    std::error_code ec;
    const std::filesystem::path root = assets.fullPath("Levels");
    if (std::filesystem::is_directory(root, ec)) {
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code typeError;
            if (it->is_directory(typeError))
                folders.push_back("Levels/" + std::filesystem::relative(it->path(), root, typeError).generic_string());
        }
        std::sort(folders.begin(), folders.end());
    }
    folders.insert(folders.begin(), "Levels");
    for (const std::string& folder : folders)
        for (SpriteRef& picture : assets.loadAllSprites(folder)) pictures.push_back(std::move(picture));
    return pictures;
}

std::vector<int> GameGlobalManger::parseLevelList(const std::string& text, const std::string& name) {
    nlohmann::json doc = LevelListEntries::parse(text, name);
    if (!doc.is_array()) {
        Log::info("level list " + name + " is not a JSON array; the list stays empty");
        return {};
    }
    std::vector<int> list;
    list.reserve(doc.size());
    for (const auto& entry : doc) {
        int categoryIdx = 0;
        int level = 0;
        if (!entry.is_number_integer() || (entry.is_number_unsigned() && entry.get<uint64_t>() > INT32_MAX) ||
            entry.get<int64_t>() < INT32_MIN || entry.get<int64_t>() > INT32_MAX) {
            Log::info("level list " + name + ": skipping entry " +
                      entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ", not a level number");
            continue;
        }
        const int combined = entry.get<int>();
        if (!decodeCombined(combined, categoryIdx, level)) {
            Log::info("level list " + name + ": skipping level " + std::to_string(combined) +
                      ", not a level of the category table");
            continue;
        }
        list.push_back(combined);
    }
    if (list.empty()) Log::info("level list " + name + " holds no levels; the list stays empty");
    return list;
}

void GameGlobalManger::loadLevelList(int levelListIdx) {
    levelListArray = std::vector<int>(EconomyDefaults::levelCount, 0);
    const int count = static_cast<int>(levelLists.size());
    if (levelListIdx >= count) levelListIdx = 1;
    if (levelListIdx < 0) {
        Log::info("level list " + std::to_string(levelListIdx) + " does not exist; using list 2");
        levelListIdx = 2;
    }
    const std::string& name = levelLists[static_cast<size_t>(levelListIdx)];
    Engine* e = Engine::current();
    auto asset = e ? e->assets().loadText(name) : std::nullopt;
    if (!asset) {
        Log::info("Cannot find file! " + name);
        return;
    }
    std::vector<int> list = parseLevelList(asset->text, name);
    if (list.empty()) return;
    levelListArray = std::move(list);
    Log::info("Level list Data loaded, dictionary contains: " + std::to_string(levelListArray.size()) +
              " entries from " + name);
}

std::vector<int> GameGlobalManger::createRandomLevelList() {
    const std::vector<SpriteRef> everything = allLevelPictures();
    std::vector<int> texts(everything.size(), 0);
    size_t filled = 0;
    Engine* e = Engine::current();
    for (const std::string& category : categoryPaths) {
        const int c = parseInt(getCategoryIdxFromPath(category)).value_or(0);
        if (!e) break;
        for (const SpriteRef& picture : e->assets().loadAllSprites("Levels\\" + category)) {
            const int v = c * 100 + parseInt(getCategoryIdxFromPath(picture->name)).value_or(0);
            if (v != 0) {
                if (filled < texts.size()) texts[filled++] = v;
            } else {
                Log::info(" level " + picture->name);
            }
        }
    }
    std::sort(texts.begin(), texts.end());
    reshuffle(texts);

    std::string json = "[";
    for (size_t i = 0; i < texts.size(); ++i) json += (i ? ", " : "") + std::to_string(texts[i]);
    json += "]\n";
    const std::string path = ProjectFolder::file("levelsRandom3.json");
    if (!DataFiles::replaceAtomic(path, json)) {
        Log::info("could not write " + path);
        return {};
    }
    return texts;
}

void GameGlobalManger::reshuffle(std::vector<int>& texts) {
    const int n = static_cast<int>(texts.size());
    for (int i = 0; i < n; ++i) {
        const int r = Random::Range(i, n);
        std::swap(texts[static_cast<size_t>(i)], texts[static_cast<size_t>(r)]);
    }
}

void GameGlobalManger::setRevealCosts(int categoryIdx) {
    revealCost = categoryIdx < 2 ? std::span<int, 3>(revealCostIntro) : std::span<int, 3>(revealCostHard);
}

// ---- Progression ----------------------------------------------------------------------------------

void GameGlobalManger::prepareIncreaseLevel() { mode().bookWin(); }

void GameGlobalManger::increaseLevel() {
    // The coins of the level just solved, paid once.
    currency = saturatingAdd(currency, creditsReward);
    creditsReward = 0;
    rewardsBookedLevel = 0;
    // The finished level's record goes.
    DeleteLevel();
    // The next entry of the list; entries outside the category table are passed over.
    const int length = static_cast<int>(levelListArray.size());
    int categoryIdx = 0;
    int level = 0;
    // A broken install (a list that is empty or could not be read) must not move the player to
    // a level that does not exist: the stored progress stays as it is.
    if (std::none_of(levelListArray.begin(), levelListArray.end(),
                     [&](int entry) { return decodeCombined(entry, categoryIdx, level); })) {
        Log::info("the level list holds no playable level; staying at level " + std::to_string(combinedLevel) +
                  " (position " + std::to_string(currentLevelIdx) + ") and keeping the stored progress");
        setRevealCostsByIdx(currentLevelIdx);
        return;
    }
    bool found = false;
    for (int tries = 0; tries < std::max(length, 1) && !found; ++tries) {
        // Past the end (where += 1 could overflow) the list starts over.
        currentLevelIdx = currentLevelIdx >= 0 && currentLevelIdx < length ? currentLevelIdx + 1 : length;
        if (currentLevelIdx >= length) {
            currentLevelIdx = 0;
            // A usage event like every other: only with the player's consent.
            if (privacyManager::hasConsent())
                AnalyticsService::CustomEvent("gameComplete",
                                              {{"currentCombinedLevel", combinedLevel}, {"currency", currency}});
        }
        if (length == 0) break;
        const int candidate = levelListArray[static_cast<size_t>(currentLevelIdx)];
        if (decodeCombined(candidate, categoryIdx, level)) {
            combinedLevel = candidate;
            found = true;
        } else {
            Log::info("skipping list entry " + std::to_string(candidate) + ", not a level of the category table");
        }
    }
    currentCategoryIdx = categoryIdx;
    currentCategoryPath = categoryPaths[static_cast<size_t>(currentCategoryIdx)];
    currentCategoryName = getCategoryNameFromPath(currentCategoryPath);
    currentLevel = level;
    // The reveal prices of the new position.
    setRevealCostsByIdx(currentLevelIdx);
    // Progress reports, with consent only.
    if (privacyManager::hasConsent()) {
        if (ServicesManager* services = ServicesManager::instance())
            services->AnalyticsProgress(currentLevelIdx, combinedLevel, currentLevelList);
        AnalyticsService::CustomEvent("levelComplete", {{"currentCategoryIdx", currentCategoryIdx},
                                                        {"currentLevel", currentLevel},
                                                        {"currentCombinedLevel", combinedLevel},
                                                        {"currentLevelIdx", currentLevelIdx},
                                                        {"currentLevelList", currentLevelList}});
    }
}

void GameGlobalManger::changeLanguage(const std::string& newLanguage) {
    LocalizationManager* store = LocalizationManager::instance();
    const std::string current = language();
    if (newLanguage == current) return;
    const std::string target = LocalizationManager::installedOrDefault(newLanguage, "the new language");
    if (target == current) return;
    Log::info("setting new language!");
    Save();
    prefs().SetString("localization", target);
    if (store) {
        store->localization = target;
        store->isReady = false;
        store->LoadLocalizedText(target);
    }
    if (Engine* e = Engine::current()) e->loadScene("Loading");
}

void GameGlobalManger::setAdvertisementConsent(bool enabled) {
    Log::info(std::string("advertisement consent: ") + (enabled ? "true" : "false"));
    if (AdsManager* ads = AdsManager::Instance()) ads->initAds(enabled);
    else Log::info("no ads adapter to initialise");
    PreferenceStore& p = prefs();
    if (enabled && !p.HasKey("userLogged")) {
        p.SetInt("userLogged", 1);
        if (ServicesManager* services = ServicesManager::instance()) services->newUser();
        else Log::info("no analytics adapter to report the new user to");
    }
}

// ---- Class-level values ------------------------------------------------------------------------------

void GameGlobalManger::resetClassLevelValues() {
    using D = EconomyDefaults;
    maxReveals = D::maxReveals;
    levelCreditReward = D::levelCreditReward;
    adsCreditReward = D::adsCreditReward;
    costRemoveLetter = D::costRemoveLetter;
    costLockLetter = D::costLockLetter;
    costSkipLevel = D::costSkipLevel;
    costMoreReveals = D::costMoreReveals;
    cheatMoreReveals = D::cheatMoreReveals;
    bonusMinAmount = D::bonusMinAmount;
    levelClearBonus = D::levelClearBonus;
    levelsBeforeAds = D::levelsBeforeAds;
    revealCostIntro = D::revealCostIntro;
    revealCostHard = D::revealCostHard;
    revealCostDaily = D::revealCostDaily;
    initialRevealCost_ = D::revealCostHard;
    revealCost = std::span<int, 3>(initialRevealCost_);
    categoryPaths = D::names(D::categoryPaths);
    levelLists = D::names(D::levelLists);
    saveDataVersion = D::saveDataVersion;
}

} // namespace pw
