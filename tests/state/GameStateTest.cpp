// The game state store: first start, stored progress per language, legacy profiles, the level
// save file, and the treatment of stored values that cannot be used.
#include "state/LevelData.h"
#include "support/ChildProcess.h"
#include "support/StateTestSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

using namespace pw;
using namespace pw::test;

namespace {

const std::vector<std::string> kSharedKeys = {"saveDataVersion", "currency",         "bonusCurrency",
                                              "tutorialGame",    "levelsWithoutAds", "masterVolume"};
const std::vector<std::string> kLanguageKeys = {"currentCategoryIdx", "currentLevel", "currentLevelIdx"};

std::vector<int> listFile(const std::string& name) {
    return nlohmann::json::parse(readText(realResources() + "/" + name + ".json")).get<std::vector<int>>();
}

// A profile as an earlier run would have stored it.
void storeProgress(PreferenceStore& p, const std::string& lang, int category, int level, std::optional<int> idx) {
    p.SetInt("saveDataVersion", 13);
    p.SetInt(lang + "currentCategoryIdx", category);
    p.SetInt(lang + "currentLevel", level);
    if (idx) p.SetInt(lang + "currentLevelIdx", *idx);
}

} // namespace

class GameState : public StateTest {};

TEST_F(GameState, FirstStartWritesEveryKeyOfTheTableAndTheFreshLevel) {
    GameGlobalManger* g = run();
    ASSERT_EQ(GameGlobalManger::Instance(), g);
    EXPECT_EQ(g->currency, 100);
    EXPECT_EQ(g->bonusCurrency, 0);
    EXPECT_EQ(g->tutorialGame, 0);
    EXPECT_EQ(g->levelsWithoutAds, -1);
    EXPECT_FLOAT_EQ(g->masterVolume, 0.75f);
    EXPECT_EQ(g->currentCategoryIdx, 1);
    EXPECT_EQ(g->currentLevel, 1);
    EXPECT_EQ(g->combinedLevel, 101);
    EXPECT_EQ(g->currentLevelIdx, 0);
    EXPECT_EQ(g->remainingReveals, 12);
    EXPECT_EQ(g->currentCategoryPath, "1_Frukt og grønt");
    EXPECT_EQ(g->currentCategoryName, "Frukt og grønt");
    EXPECT_EQ(g->levelListArray, listFile("levelsRandom2")) << "the default list is list 2";

    for (const auto& key : kSharedKeys) EXPECT_TRUE(prefs->HasKey(key)) << key;
    for (const auto& key : kLanguageKeys) EXPECT_TRUE(prefs->HasKey("English" + key)) << key;
    EXPECT_EQ(prefs->GetInt("saveDataVersion"), 13);
    EXPECT_EQ(prefs->GetInt("currency"), 100);
    EXPECT_EQ(prefs->GetInt("levelsWithoutAds"), -1);
    EXPECT_FLOAT_EQ(prefs->GetFloat("masterVolume"), 0.75f);
    EXPECT_EQ(prefs->GetString("localization"), "English");
    for (const char* absent : {"levelListSelection", "Englishcurrency", "EnglishbonusCurrency"})
        EXPECT_FALSE(prefs->HasKey(absent)) << absent;

    auto record = LevelData::readFile(levelFile(1, 1, "English"));
    ASSERT_TRUE(record) << "Save writes the current level's file";
    EXPECT_EQ(record->saveDataVersion, 13);
    EXPECT_EQ(record->remainingReveals, 12);
    EXPECT_EQ(record->openedButtons->size(), 25u);
    EXPECT_FALSE(record->openedButtons->front().has_value()) << "unused tiles are null entries";
}

TEST_F(GameState, AStoredVersion12KeepsProgressOnADeviceAndResetsInTheEditor) {
    struct Case {
        bool editor;
        int category, level, idx, currency, costRemoveLetter;
    };
    for (const Case c : {Case{false, 3, 7, 50, 500, 60}, Case{true, 1, 1, 0, 100, 1}}) {
        SCOPED_TRACE(c.editor ? "editor" : "device");
        prefs->DeleteAll();
        GameGlobalManger::resetClassLevelValues();
        storeProgress(*prefs, "English", 3, 7, 50);
        prefs->SetInt("saveDataVersion", 12);
        prefs->SetInt("currency", 500);
        Device::setEditor(c.editor);
        GameGlobalManger* g = run();
        EXPECT_EQ(g->currentCategoryIdx, c.category);
        EXPECT_EQ(g->currentLevel, c.level);
        EXPECT_EQ(g->currentLevelIdx, c.idx);
        EXPECT_EQ(g->currency, c.currency);
        EXPECT_EQ(GameGlobalManger::costRemoveLetter, c.costRemoveLetter);
        EXPECT_EQ(GameGlobalManger::costSkipLevel, c.editor ? 1 : 300);
    }
}

TEST_F(GameState, ALanguageWithoutProgressKeepsTheSharedValuesAndStartsAtTheBeginning) {
    storeProgress(*prefs, "Norwegian", 4, 9, 120);
    prefs->SetInt("currency", 250);
    prefs->SetInt("bonusCurrency", 20);
    prefs->SetInt("tutorialGame", 3);
    prefs->SetInt("levelsWithoutAds", 2);
    prefs->SetFloat("masterVolume", 0.5f);
    GameGlobalManger* g = run();
    EXPECT_EQ(g->currency, 250);
    EXPECT_EQ(g->bonusCurrency, 20);
    EXPECT_EQ(g->tutorialGame, 3);
    EXPECT_EQ(g->levelsWithoutAds, 2);
    EXPECT_FLOAT_EQ(g->masterVolume, 0.5f);
    EXPECT_EQ(g->currentCategoryIdx, 1);
    EXPECT_EQ(g->currentLevel, 1);
    EXPECT_EQ(g->currentLevelIdx, 0);
    EXPECT_EQ(prefs->GetInt("EnglishcurrentCategoryIdx"), 1);
    EXPECT_EQ(prefs->GetInt("NorwegiancurrentLevel"), 9) << "the other language's progress is untouched";
}

TEST_F(GameState, LegacyPerLanguageBalancesGoToTheCoinsAndAreDeleted) {
    storeProgress(*prefs, "English", 2, 3, 10);
    prefs->SetInt("currency", 200);
    prefs->SetInt("bonusCurrency", 7);
    prefs->SetInt("Englishcurrency", 30);
    prefs->SetInt("EnglishbonusCurrency", 10);
    GameGlobalManger* g = run();
    EXPECT_EQ(g->currency, 240);
    EXPECT_EQ(g->bonusCurrency, 7) << "the per-language bonus goes to the coins, not to the bonus";
    EXPECT_FALSE(prefs->HasKey("Englishcurrency"));
    EXPECT_FALSE(prefs->HasKey("EnglishbonusCurrency"));
    EXPECT_EQ(prefs->GetInt("currency"), 240) << "the new total is stored before the old balances are gone";
}

TEST_F(GameState, ProgressWithoutAListPositionMovesToItsPlaceInTheSortedList) {
    const std::vector<int> sorted = listFile("levelsSorted");
    const auto at = std::find(sorted.begin(), sorted.end(), 307);
    ASSERT_NE(at, sorted.end());
    const int position = static_cast<int>(at - sorted.begin());

    storeProgress(*prefs, "English", 3, 7, std::nullopt);
    GameGlobalManger* g = run();
    EXPECT_EQ(g->currentLevelList, 0);
    EXPECT_EQ(g->currentLevelIdx, position);
    EXPECT_EQ(prefs->GetInt("EnglishcurrentLevelIdx", -1), position);
    EXPECT_TRUE(prefs->HasKey("levelListSelection"));
    EXPECT_EQ(prefs->GetInt("levelListSelection", -1), 0);
    EXPECT_EQ(g->levelListArray, sorted);
    EXPECT_EQ(g->combinedLevel, 307);
}

TEST_F(GameState, TheFirstLevelWithoutAListPositionStartsAtZeroWithoutMigration) {
    storeProgress(*prefs, "English", 1, 1, std::nullopt);
    GameGlobalManger* g = run();
    EXPECT_EQ(g->currentLevelIdx, 0);
    EXPECT_EQ(g->currentLevelList, 2);
    EXPECT_FALSE(prefs->HasKey("levelListSelection"));
    EXPECT_FALSE(prefs->HasKey("EnglishcurrentLevelIdx"));
}

TEST_F(GameState, TheLevelInProgressSurvivesARestart) {
    GameGlobalManger* g = run();
    g->currentCategoryIdx = 3;
    g->currentCategoryPath = "3_Dyr";
    g->currentLevel = 7;
    g->currentLevelIdx = 12;
    g->currency = 77;
    g->bonusCurrency = 31;
    g->remainingReveals = 5;
    const std::u32string pool = U"ÆKS-TLØBNEROPØ";
    g->selectableChars.assign(pool.begin(), pool.end());
    g->openedButtons[0] = "Image (5)";
    g->openedButtons[1] = "Image (22)";
    g->openedButtons[2] = "Image (1)";
    g->lockedInChars[6] = true;
    const std::u32string answer = U"SØTE BÆR";
    std::copy(answer.begin(), answer.end(), g->correctChars.begin());
    g->Save();
    const auto pool2 = g->selectableChars;
    const auto tiles = g->openedButtons;
    const auto locks = g->lockedInChars;
    const auto chars = g->correctChars;

    GameGlobalManger* h = run();
    EXPECT_EQ(h->currentCategoryIdx, 3);
    EXPECT_EQ(h->currentLevel, 7);
    EXPECT_EQ(h->combinedLevel, 307);
    EXPECT_EQ(h->currentLevelIdx, 12);
    EXPECT_EQ(h->currency, 77);
    EXPECT_EQ(h->bonusCurrency, 31);
    EXPECT_EQ(h->remainingReveals, 5);
    EXPECT_EQ(h->selectableChars, pool2);
    EXPECT_EQ(h->openedButtons, tiles);
    EXPECT_EQ(h->lockedInChars, locks);
    EXPECT_EQ(h->correctChars, chars);
}

TEST_F(GameState, ARecordOfVersion12LeavesTheFreshLevelAndItsFile) {
    run();  // first start: progress at category 1, level 1
    const std::string file = levelFile(1, 1, "English");
    std::filesystem::copy_file(fixture("d_version12.dat"), file, std::filesystem::copy_options::overwrite_existing);
    GameGlobalManger* g = run();
    EXPECT_EQ(g->remainingReveals, 12);
    EXPECT_EQ(g->selectableChars, std::vector<char32_t>(14, U'\0'));
    EXPECT_EQ(g->openedButtons, std::vector<std::string>(25));
    EXPECT_EQ(g->lockedInChars, std::vector<bool>(14, false));
    EXPECT_EQ(readText(file), readText(fixture("d_version12.dat"))) << "the old file stays until the next save";
    g->Save();
    EXPECT_EQ(LevelData::readFile(file)->saveDataVersion, 13);
}

TEST_F(GameState, ARecordWrittenByTheReferenceSerializerIsRestored) {
    run();
    std::filesystem::copy_file(fixture("b_midlevel.dat"), levelFile(1, 1, "English"),
                               std::filesystem::copy_options::overwrite_existing);
    GameGlobalManger* g = run();
    EXPECT_EQ(g->remainingReveals, 9);
    const std::u32string pool = U"KH-OTSRUALEBWN";
    EXPECT_EQ(g->selectableChars, std::vector<char32_t>(pool.begin(), pool.end()));
    EXPECT_EQ(g->openedButtons[1], "Image (13)");
    EXPECT_EQ(g->openedButtons[3], "");
    EXPECT_TRUE(g->lockedInChars[3]);
}

TEST_F(GameState, EachLanguageKeepsItsOwnLevelFile) {
    GameGlobalManger* g = run();
    g->remainingReveals = 3;
    g->Save();
    const std::string english = readText(levelFile(1, 1, "English"));

    prefs->SetString("localization", "Norwegian");
    GameGlobalManger* h = run();
    EXPECT_EQ(h->remainingReveals, 12) << "the Norwegian level has no saved state yet";
    h->remainingReveals = 8;
    h->Save();
    EXPECT_TRUE(std::filesystem::exists(levelFile(1, 1, "Norwegian")));
    EXPECT_EQ(readText(levelFile(1, 1, "English")), english);

    prefs->SetString("localization", "English");
    EXPECT_EQ(run()->remainingReveals, 3);
}

TEST_F(GameState, DeleteLevelWithoutAFileOnlyResetsTheLevelState) {
    GameGlobalManger* g = run();
    std::filesystem::remove(levelFile(1, 1, "English"));
    g->remainingReveals = 2;
    g->openedButtons[0] = "Image (3)";
    g->DeleteLevel();
    EXPECT_EQ(g->remainingReveals, 12);
    EXPECT_EQ(g->openedButtons[0], "");
    EXPECT_FALSE(std::filesystem::exists(levelFile(1, 1, "English")));
}

TEST_F(GameState, StoredProgressOutsideTheTableStartsTheLanguageAfresh) {
    struct Case {
        const char* what;
        int category, level, idx;
        const char* log;
    };
    for (const Case c : {Case{"category 9", 9, 4, 3, "stored category 9"}, Case{"category -1", -1, 4, 3, "stored category -1"},
                         Case{"level 0", 2, 0, 3, "stored level 0"}, Case{"position -1", 2, 4, -1, "stored list position -1"},
                         Case{"level 100", 2, 100, 3, "stored level 100 of English (EnglishcurrentLevel)"},
                         Case{"level INT_MAX", 2, INT_MAX, 3, "stored level 2147483647"},
                         Case{"category INT_MIN", INT_MIN, 4, 3, "stored category -2147483648 of English (EnglishcurrentCategoryIdx)"}}) {
        SCOPED_TRACE(c.what);
        prefs->DeleteAll();
        storeProgress(*prefs, "English", c.category, c.level, c.idx);
        prefs->SetInt("currency", 321);
        GameGlobalManger* g = run();
        EXPECT_TRUE(logged(c.log));
        EXPECT_EQ(g->currentCategoryIdx, 1);
        EXPECT_EQ(g->currentLevel, 1);
        EXPECT_EQ(g->currentLevelIdx, 0);
        EXPECT_EQ(g->currentCategoryPath, "1_Frukt og grønt");
        EXPECT_EQ(g->currency, 321) << "coins are not per language";
        EXPECT_EQ(prefs->GetInt("EnglishcurrentCategoryIdx"), 1) << "the unusable progress is replaced";
    }
}

TEST_F(GameState, AnUnusableLevelFileGivesAFreshLevelAndIsReplacedAtTheNextSave) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    LevelData shortPool;
    shortPool.saveDataVersion = 13;
    shortPool.remainingReveals = 4;
    shortPool.selectableChars = std::vector<char32_t>{U'A', U'B'};
    const auto shortBytes = shortPool.toBytes();
    const std::string fresh = readText(fixture("b_midlevel.dat"));
    for (const Case& c : {Case{"garbage", "not a save file at all"}, Case{"truncated", fresh.substr(0, fresh.size() / 2)},
                          Case{"wrong pool size", std::string(shortBytes.begin(), shortBytes.end())}}) {
        SCOPED_TRACE(c.what);
        prefs->DeleteAll();
        run();
        writeText(levelFile(1, 1, "English"), c.bytes);
        GameGlobalManger* g = run();
        EXPECT_TRUE(logged("holds no usable record"));
        EXPECT_EQ(g->remainingReveals, 12);
        EXPECT_EQ(g->selectableChars, std::vector<char32_t>(14, U'\0'));
        g->Save();
        auto record = LevelData::readFile(levelFile(1, 1, "English"));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->remainingReveals, 12);
    }
}

TEST_F(GameState, ASecondStoreDestroysItsOwnObjectAndLeavesTheFirstRegistered) {
    GameGlobalManger* first = run();
    GameGlobalManger* second = startStore();
    EXPECT_EQ(GameGlobalManger::Instance(), first);
    driver->step();
    EXPECT_EQ(engine().find("GameGlobalManger"), first->gameObject());
    EXPECT_EQ(engine().FindObjectsOfType<GameGlobalManger>().size(), 1u);
    (void)second;
}

TEST_F(GameState, ResetSavedProgressStoresTheDefaults) {
    GameGlobalManger* g = run();
    g->currency = 5;
    g->currentCategoryIdx = 4;
    g->currentLevel = 2;
    g->remainingReveals = 1;
    g->Save();
    g->ResetSavedProgress();
    EXPECT_EQ(prefs->GetInt("currency"), 100);
    EXPECT_EQ(prefs->GetInt("EnglishcurrentCategoryIdx"), 1);
    EXPECT_EQ(LevelData::readFile(levelFile(1, 1, "English"))->remainingReveals, 12);
}

TEST_F(GameState, TilePricesFollowTheListPositionOnEveryLoadAndReset) {
    auto table = [] { return GameGlobalManger::revealCost.data(); };
    const int* intro = GameGlobalManger::revealCostIntro.data();
    const int* hard = GameGlobalManger::revealCostHard.data();
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> profile;
        const int* expected;
    };
    const Case cases[] = {
        {"fresh start", [](PreferenceStore&) {}, intro},
        {"language without progress", [](PreferenceStore& p) { storeProgress(p, "Norwegian", 4, 9, 120); }, intro},
        {"stored early position", [](PreferenceStore& p) { storeProgress(p, "English", 3, 7, 10); }, intro},
        {"stored late position", [](PreferenceStore& p) { storeProgress(p, "English", 3, 7, 50); }, hard},
        {"unusable stored position", [](PreferenceStore& p) { storeProgress(p, "English", 3, 7, -2); }, intro},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        c.profile(*prefs);
        // The table the previous level left in force is the other one.
        GameGlobalManger::setRevealCostsByIdx(c.expected == intro ? 50 : 0);
        run();
        EXPECT_EQ(table(), c.expected);
    }
    // A reset from a late position goes back to the intro prices with position 0.
    prefs->DeleteAll();
    storeProgress(*prefs, "English", 3, 7, 50);
    GameGlobalManger* g = run();
    ASSERT_EQ(table(), hard);
    g->ResetSavedProgress();
    EXPECT_EQ(g->currentLevelIdx, 0);
    EXPECT_EQ(table(), intro);
}

TEST_F(GameState, ConvertedProgressKeepsItsListOnEveryLaterStart) {
    const std::vector<int> sorted = listFile("levelsSorted");
    storeProgress(*prefs, "English", 3, 7, std::nullopt);
    const int position = run()->currentLevelIdx;
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        GameGlobalManger* g = run();
        EXPECT_EQ(g->currentLevelList, 0);
        EXPECT_EQ(g->levelListArray, sorted);
        EXPECT_EQ(g->currentLevelIdx, position);
        EXPECT_EQ(g->levelListArray[static_cast<size_t>(g->currentLevelIdx)], 307);
    }
}

TEST_F(GameState, AProfileWithoutAStoredVolumePlaysAtTheDefaultVolume) {
    storeProgress(*prefs, "English", 2, 3, 10);
    EXPECT_FLOAT_EQ(run()->masterVolume, 0.75f);
    prefs->SetFloat("masterVolume", 0.0f);
    EXPECT_FLOAT_EQ(run()->masterVolume, 0.0f) << "a stored silence stays silent";
}

TEST_F(GameState, SaveStoresEveryKeyInOneCommit) {
    GameGlobalManger* g = run();
    g->currency = 321;
    g->tutorialGame = 2;
    const unsigned long before = prefs->commitCount();
    g->Save();
    EXPECT_EQ(prefs->commitCount(), before + 1);
    PreferenceStore other(data.path());
    EXPECT_EQ(other.GetInt("currency"), 321);
    EXPECT_EQ(other.GetInt("tutorialGame"), 2);
    EXPECT_EQ(LevelData::readFile(levelFile(1, 1, "English"))->remainingReveals, 12);
}

TEST_F(GameState, ASaveThatWouldWriteTheSameLevelFileLeavesItAlone) {
    struct stat before {}, after {};
    GameGlobalManger* g = run();
    const std::string file = levelFile(1, 1, "English");
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    g->Save();
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced: the same bytes";

    // A new start reads the file and its first save has nothing new for it either.
    g = run();
    g->Save();
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    g->remainingReveals = 7;
    g->Save();
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a change is written (atomically, as a new file)";
    EXPECT_EQ(LevelData::readFile(file)->remainingReveals, 7);

    // Someone else rewrites the file: the next save puts the store's state back.
    writeText(file, "not a save file");
    g->Save();
    ASSERT_TRUE(LevelData::readFile(file));
    EXPECT_EQ(LevelData::readFile(file)->remainingReveals, 7);
}

TEST_F(GameState, SharedValuesThatNoPlayReachesAreReplacedByTheirFallbackWithALogLine) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> store;
        std::function<double(const GameGlobalManger&)> field;
        double expected;
        const char* log;  // empty: the value is usable and nothing is logged
    };
    auto coins = [](const GameGlobalManger& g) { return double(g.currency); };
    auto bonus = [](const GameGlobalManger& g) { return double(g.bonusCurrency); };
    auto ads = [](const GameGlobalManger& g) { return double(g.levelsWithoutAds); };
    auto tutorial = [](const GameGlobalManger& g) { return double(g.tutorialGame); };
    auto volume = [](const GameGlobalManger& g) { return double(g.masterVolume); };
    auto setInt = [](const char* key, int value) { return [=](PreferenceStore& p) { p.SetInt(key, value); }; };
    auto setFloat = [](const char* key, float value) { return [=](PreferenceStore& p) { p.SetFloat(key, value); }; };
    const std::vector<Case> cases = {
        {"coins below 0", setInt("currency", -5), coins, 0, "stored currency -5 is outside 0 to 2147483647"},
        {"coins at INT_MIN", setInt("currency", INT_MIN), coins, 0, "stored currency -2147483648"},
        {"coins at INT_MAX", setInt("currency", INT_MAX), coins, INT_MAX, ""},
        {"bonus at INT_MIN", setInt("bonusCurrency", INT_MIN), bonus, 0, "stored bonusCurrency -2147483648"},
        {"bonus below 0", setInt("bonusCurrency", -1), bonus, 0, "stored bonusCurrency -1"},
        {"bonus of a long game", setInt("bonusCurrency", 1234567), bonus, 1234567, ""},
        {"advert count at INT_MAX", setInt("levelsWithoutAds", INT_MAX), ads, 0,
         "stored levelsWithoutAds 2147483647 is outside -1 to 9999999, which no play reaches; using 0"},
        {"advert count below -1", setInt("levelsWithoutAds", -2), ads, 0, "stored levelsWithoutAds -2"},
        {"advert count of a fresh start", setInt("levelsWithoutAds", -1), ads, -1, ""},
        {"tutorial step below 0", setInt("tutorialGame", -3), tutorial, 0, "stored tutorialGame -3"},
        {"tutorial long over", setInt("tutorialGame", 900), tutorial, 900, ""},
        {"volume not a number", setFloat("masterVolume", std::nanf("")), volume, 0.75, "stored masterVolume nan"},
        {"volume above 1", setFloat("masterVolume", 7.5f), volume, 0.75, "stored masterVolume 7.5 is outside 0 to 1"},
        {"volume below 0", setFloat("masterVolume", -0.25f), volume, 0.75, "stored masterVolume -0.25"},
        {"full volume", setFloat("masterVolume", 1.0f), volume, 1.0, ""},
        {"an old per-language balance below 0", setInt("Englishcurrency", -500), coins, 200,
         "stored Englishcurrency -500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs->DeleteAll();
        storeProgress(*prefs, "English", 2, 3, 10);
        prefs->SetInt("currency", 200);
        c.store(*prefs);
        const GameGlobalManger* g = run();
        EXPECT_DOUBLE_EQ(c.field(*g), c.expected);
        if (*c.log) EXPECT_TRUE(logged(c.log)) << "the log names the key, the value and the fallback";
        else EXPECT_FALSE(logged("which no play reaches"));
        EXPECT_EQ(g->combinedLevel, 203) << "the progress itself stays";
    }
}

TEST_F(GameState, AStoredPositionBeyondTheListMovesWithinThatListWhichStaysAndTheGamePlaysOn) {
    const std::vector<int> random2 = listFile("levelsRandom2");
    auto placeOf = [&](int combined) {
        return static_cast<int>(std::find(random2.begin(), random2.end(), combined) - random2.begin());
    };
    // The list in force (list 2) cut down to two entries, as a broken or older install has it.
    TempDir shortList;
    linkResources(shortList.path(), {"levelsRandom2.json"});
    writeText(shortList.file("levelsRandom2.json"), "[101, 102]");
    const std::vector<int> twoEntries = {101, 102};
    struct Case {
        const char* what;
        bool shortened;  // list 2 holds only twoEntries
        int category, level, idx;
        int position;  // where the player is placed
    };
    for (const Case c : {Case{"the first level at INT_MAX", false, 1, 1, INT_MAX, placeOf(101)},
                         Case{"the first level just past the end", false, 1, 1, static_cast<int>(random2.size()), placeOf(101)},
                         Case{"a later level at INT_MAX: its own entry", false, 3, 7, INT_MAX, placeOf(307)},
                         Case{"a level the short list holds: its own entry", true, 1, 1, 2, 0},
                         Case{"a level the short list lacks: its last entry", true, 3, 7, 5, 1},
                         Case{"a level the short list lacks, at INT_MAX", true, 3, 7, INT_MAX, 1}}) {
        SCOPED_TRACE(c.what);
        resources = c.shortened ? shortList.path() : realResources();
        const std::vector<int>& list = c.shortened ? twoEntries : random2;
        prefs->DeleteAll();
        storeProgress(*prefs, "English", c.category, c.level, c.idx);
        GameGlobalManger* g = run();
        EXPECT_TRUE(logged("stored EnglishcurrentLevelIdx " + std::to_string(c.idx) + " is beyond the level list of " +
                           std::to_string(list.size()) + " entries, which no play reaches; using the entry of the "
                           "level being played in the same list, or else its last entry"));
        ASSERT_EQ(g->currentLevelIdx, c.position);
        EXPECT_EQ(g->currentLevelList, 2) << "the list in force stays";
        EXPECT_EQ(g->levelListArray, list);
        EXPECT_FALSE(prefs->HasKey("levelListSelection")) << "no list is chosen for good";
        EXPECT_EQ(prefs->GetInt("EnglishcurrentLevelIdx"), c.position) << "the position found is kept";
        EXPECT_EQ(g->combinedLevel, c.category * 100 + c.level) << "the level itself stays";
        EXPECT_EQ(GameGlobalManger::revealCost.data(),
                  (c.position < 41 ? GameGlobalManger::revealCostIntro : GameGlobalManger::revealCostHard).data())
            << "the tile prices of the new position";

        // The next solve moves on in the same list (past its last entry the list starts over).
        const int next = (c.position + 1) % static_cast<int>(list.size());
        g->prepareIncreaseLevel();
        g->increaseLevel();
        g->Save();
        EXPECT_EQ(g->currentLevelIdx, next);
        EXPECT_EQ(g->combinedLevel, list[static_cast<size_t>(next)]);
        EXPECT_EQ(prefs->GetInt("EnglishcurrentLevelIdx"), next);
        g = run();
        EXPECT_EQ(g->currentLevelIdx, next) << "the next start finds a usable position";
        EXPECT_EQ(g->currentLevelList, 2);
        EXPECT_FALSE(logged("which no play reaches"));
    }
}

TEST_F(GameState, ASaveWithRevealsNoLevelHoldsPaysTheBonusOfAFreshLevel) {
    struct Case {
        const char* what;
        int stored;
        int reveals;  // used
        bool logged;
    };
    for (const Case c : {Case{"two billion", 2000000000, 12, true}, Case{"INT_MAX", INT_MAX, 12, true},
                         Case{"a million", 1000000, 12, true}, Case{"below 0", -4, 12, true},
                         Case{"INT_MIN", INT_MIN, 12, true}, Case{"none left", 0, 0, false},
                         Case{"many bought", 999999, 999999, false}}) {
        SCOPED_TRACE(c.what);
        prefs->DeleteAll();
        run();
        prefs->SetInt("bonusCurrency", 40);
        LevelData record;
        record.saveDataVersion = 13;
        record.remainingReveals = c.stored;
        ASSERT_TRUE(record.writeFileAtomic(levelFile(1, 1, "English")));
        GameGlobalManger* g = run();
        EXPECT_EQ(g->remainingReveals, c.reveals);
        EXPECT_EQ(logged("stored remainingReveals of " + levelFile(1, 1, "English") + " " + std::to_string(c.stored) +
                         " is outside 0 to 999999, which no play reaches; using 12"),
                  c.logged);
        g->prepareIncreaseLevel();
        EXPECT_EQ(g->bonusReward, c.reveals + GameGlobalManger::levelClearBonus);
        EXPECT_EQ(g->bonusCurrency, 40 + c.reveals + GameGlobalManger::levelClearBonus);
    }
}

TEST_F(GameState, AFifoWhereTheLevelSaveFileBelongsGivesAFreshLevelWithoutWaiting) {
    run();
    std::filesystem::remove(levelFile(1, 1, "English"));
    ASSERT_EQ(::mkfifo(levelFile(1, 1, "English").c_str(), 0644), 0);
    const int status = exitStatusWithin(std::chrono::seconds(10), [&] {
        GameGlobalManger* g = run();
        if (!logged("level save file " + levelFile(1, 1, "English") + " holds no usable record (not a regular file"))
            return 2;
        if (g->remainingReveals != 12) return 3;
        g->remainingReveals = 7;
        g->Save();
        return 0;
    });
    ASSERT_EQ(status, 0) << (status == -1 ? "the load waited on the FIFO" : "the load did not say why");
    auto record = LevelData::readFile(levelFile(1, 1, "English"));
    ASSERT_TRUE(record) << "the next save put a level save file in the FIFO's place";
    EXPECT_EQ(record->remainingReveals, 7);
}
