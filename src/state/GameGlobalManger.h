// The game state store: progress, coins, the level in progress, the economy values, the level
// catalogue and the advance from one level to the next.
#pragma once

#include "platform/core/Component.h"
#include "platform/storage/AssetLoader.h"
#include "state/EconomyDefaults.h"
#include "state/PlayMode.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace pw {

struct LevelData;

class GameGlobalManger : public ComponentOf<GameGlobalManger> {
public:
    static constexpr const char* kTypeName = "GameGlobalManger";

    // ---- Instance fields (declaration order of the game state) ---------------------------
    int currencyDefault = 100;
    int categoryIdxDefault = 1;
    int levelDefault = 1;
    int levelIdxDefault = 0;
    int currentLevelIdx = 0;
    int currentLevelList = 2;
    std::vector<int> levelListArray = std::vector<int>(EconomyDefaults::levelCount, 0);
    int levelsInCategory = 0;
    std::string currentCategoryName;
    std::string unsolvableLevel;
    int currency = 0;
    int bonusCurrency = 0;
    int currentLevel = 0;
    int currentCategoryIdx = 0;
    std::string currentCategoryPath;
    int combinedLevel = 0;
    int levelsWithoutAds = 0;
    float masterVolume = 0.0f;
    // Letters are code points; U+0000 in the first entry: no pool built for this level yet.
    std::vector<char32_t> selectableChars = std::vector<char32_t>(selectableCharsCount, U'\0');
    // Names of the opened tiles in opening order; "" marks an entry not yet used.
    std::vector<std::string> openedButtons = std::vector<std::string>(openedButtonsCount);
    std::vector<char32_t> correctChars = std::vector<char32_t>(selectableCharsCount, U'\0');
    std::vector<bool> lockedInChars = std::vector<bool>(selectableCharsCount, false);
    int remainingReveals = maxReveals;
    int creditsReward = 0;
    int bonusReward = 0;
    int tutorialGame = 0;
    // The combined level whose win has booked its rewards and whose advance has not yet paid its
    // coins (0: none). Stored per language, so that a solved level stays solved across a quit.
    int rewardsBookedLevel = 0;
    // The daily picture is on the board instead of the list's level. Part of the mode's record:
    // set, cleared and read by PlayMode only; what differs in the daily is asked of mode().
    bool playingDaily = false;

    // ---- Class-level values ---------------------------------------------------------------
    static inline GameGlobalManger* instance = nullptr;
    static GameGlobalManger* Instance() { return instance; }

    static inline int maxReveals = EconomyDefaults::maxReveals;
    static inline int levelCreditReward = EconomyDefaults::levelCreditReward;
    static inline int adsCreditReward = EconomyDefaults::adsCreditReward;
    static inline int costRemoveLetter = EconomyDefaults::costRemoveLetter;
    static inline int costLockLetter = EconomyDefaults::costLockLetter;
    static inline int costSkipLevel = EconomyDefaults::costSkipLevel;
    static inline int costMoreReveals = EconomyDefaults::costMoreReveals;
    static inline int cheatMoreReveals = EconomyDefaults::cheatMoreReveals;
    static inline int bonusMinAmount = EconomyDefaults::bonusMinAmount;
    static inline int levelClearBonus = EconomyDefaults::levelClearBonus;
    static inline int levelsBeforeAds = EconomyDefaults::levelsBeforeAds;
    static inline std::array<int, 3> revealCostIntro = EconomyDefaults::revealCostIntro;
    static inline std::array<int, 3> revealCostHard = EconomyDefaults::revealCostHard;
    static inline std::array<int, 3> revealCostDaily = EconomyDefaults::revealCostDaily;
private:
    static inline std::array<int, 3> initialRevealCost_ = EconomyDefaults::revealCostHard;

public:
    // The price table in force: refers to one of the tables above once a list position has
    // chosen it; until then to a table of its own holding the hard prices.
    static inline std::span<int, 3> revealCost{initialRevealCost_};
    static inline std::vector<std::string> categoryPaths = EconomyDefaults::names(EconomyDefaults::categoryPaths);
    static inline std::vector<std::string> levelLists = EconomyDefaults::names(EconomyDefaults::levelLists);
    static inline int saveDataVersion = EconomyDefaults::saveDataVersion;
    // Preference key (after the language name) of rewardsBookedLevel.
    static constexpr const char* kRewardsBookedKey = "rewardsBookedLevel";
    static constexpr int selectableCharsCount = 14;
    static constexpr int openedButtonsCount = 25;

    // ---- Lifecycle --------------------------------------------------------------------------
    // Registration and the load of the stored progress (before any component starts).
    void Awake() override;
    void OnDestroy() override;

    // ---- Game state store -------------------------------------------------------------------
    void setLocalizedGameDefaults();
    void setDefaults();
    void ResetLoadedLevelData();
    static void setRevealCostsByIdx(int level);
    void Save();
    void ResetSavedProgress();
    // The mode play is in on the board (the list's level or the daily in its place): the one to
    // ask what the board's file is, what a save writes, what a solve does and what follows it.
    PlayMode mode() { return PlayMode(*this); }
    // The coins the player holds: the balance, and the coins of a solved level that its advance
    // is still to pay.
    int heldCoins() const;

    // ---- Level save file ----------------------------------------------------------------------
    void SaveCurrentLevel();
    // The record SaveCurrentLevel writes: the level in progress as it is now.
    LevelData levelRecord() const;
    void LoadLevel();
    void DeleteLevel();
    // The save file of the level on the board, as the mode names it.
    std::string levelFilePath();

    // ---- Level catalogue and progression ------------------------------------------------------
    static std::string getCategoryNameFromPath(const std::string& category);
    static std::string getCategoryIdxFromPath(const std::string& category);
    void LoadCategory(const std::string& category);
    void loadLevelList(int levelListIdx);
    // The entries of a level list's text that name levels of the category table, in order; each
    // entry left out, and a text that is no JSON array or names no level (empty result), gets a
    // log line naming the list.
    static std::vector<int> parseLevelList(const std::string& text, const std::string& name);
    // Writes a freshly shuffled list of every level to the project's levelsRandom3.json; returns
    // the list (empty when it could not be written).
    static std::vector<int> createRandomLevelList();
    static void reshuffle(std::vector<int>& texts);
    // Every picture anywhere under "Levels\": the folder itself, then its folders in name order,
    // each in loader order.
    static std::vector<SpriteRef> allLevelPictures();
    static void setRevealCosts(int categoryIdx);
    // The answer row spells the answer: the mode books what the win is worth.
    void prepareIncreaseLevel();
    void increaseLevel();
    void changeLanguage(const std::string& newLanguage);
    void setAdvertisementConsent(bool enabled);

    // The current language name (the localization store's), checked against the installed ones.
    static std::string language();
    // Decoding of a combined level number; false when its category lies outside the table.
    static bool decodeCombined(int combined, int& categoryIdx, int& level);

    // The class-level values as they are when the program starts (tests and tools).
    static void resetClassLevelValues();


private:
    friend class PlayMode;
    // The list's level while the daily stands in its place, and the day of the daily on the
    // board: the day it was opened, kept until it is solved or left (the mode's record).
    PlayMode::ListPlace listPlace_;
    CivilDate dailyDay_;

    // Fresh progress for the current language (also the treatment of unusable stored progress).
    void startLanguageFresh();
    bool loadLanguageProgress(const std::string& lang);
    // The list position of progress that has none stored: older progress goes to its place in
    // the sorted list (which becomes the list in use), the first level to position 0.
    void placeWithoutPosition(const std::string& lang);
    // Remembers that the level file at path holds exactly these bytes now.
    void rememberLevelFile(const std::string& path, std::vector<uint8_t> bytes);

    // The level file as this store last read or wrote it, so that a save that would write the
    // same bytes again leaves the file alone (no write, no sync). The file's identity (size,
    // modification time, inode) must still match: a file changed by anyone else is rewritten.
    struct LevelFileState {
        std::string path;
        std::vector<uint8_t> bytes;
        long long size = -1, mtimeNs = 0, inode = 0;
    };
    LevelFileState levelFile_;
};

} // namespace pw
