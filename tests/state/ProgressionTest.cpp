// Level lists, the advance from one level to the next with its rewards and analytics, the
// language change and the advert consent.
#include "platform/base/Random.h"
#include "state/LevelData.h"
#include "support/StateTestSupport.h"

#include <limits>
#include <set>

using namespace pw;
using namespace pw::test;

namespace {

std::vector<int> listFile(const std::string& dir, const std::string& name) {
    return nlohmann::json::parse(readText(dir + "/" + name + ".json")).get<std::vector<int>>();
}

} // namespace

class Progression : public StateTest {};

TEST_F(Progression, ListSelectionsPickTheirFilesAndLargeOnesFallBackToList1) {
    GameGlobalManger* g = run();
    struct Case {
        int selection;
        const char* file;
    };
    for (const Case c : {Case{0, "levelsSorted"}, Case{1, "levelsRandom"}, Case{2, "levelsRandom2"},
                         Case{3, "levelsRandom3"}, Case{7, "levelsRandom"}, Case{-3, "levelsRandom2"}}) {
        SCOPED_TRACE(c.selection);
        g->loadLevelList(c.selection);
        EXPECT_EQ(g->levelListArray, listFile(resources, c.file));
        EXPECT_TRUE(logged(std::string(" entries from ") + c.file));
    }
    EXPECT_TRUE(logged("level list -3 does not exist; using list 2"));
}

TEST_F(Progression, AdvancingPastTheLastPositionWrapsAndReportsTheFinishedLevelWithConsentOnly) {
    for (const bool consent : {false, true}) {
        SCOPED_TRACE(consent ? "consent" : "no consent");
        GameGlobalManger* g = run();
        giveConsent(consent);
        std::filesystem::remove(data.file(AnalyticsService::kFileName));
        g->levelListArray = {305, 112, 801};
        g->currentLevelIdx = 2;
        g->currentCategoryIdx = 8;
        g->currentLevel = 1;
        g->combinedLevel = 801;
        g->currency = 40;
        g->increaseLevel();
        EXPECT_EQ(g->currentLevelIdx, 0);
        EXPECT_EQ(g->combinedLevel, 305);
        EXPECT_EQ(g->currentCategoryIdx, 3);
        EXPECT_EQ(g->currentLevel, 5);
        EXPECT_EQ(g->currentCategoryPath, "3_Dyr");
        const auto events = analyticsEvents(data.path());
        if (!consent) {
            EXPECT_TRUE(events.empty()) << "no usage event without consent";
            continue;
        }
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0]["name"], "gameComplete");
        EXPECT_EQ(events[0]["parameters"].dump(), R"({"currentCombinedLevel":801,"currency":40})");
        EXPECT_TRUE(events[0]["time"].is_string());
        EXPECT_EQ(events[1]["name"], "levelComplete");
    }
}

TEST_F(Progression, ASolvedLevelWithFourRevealsLeftBooksNineBonusAndPaysFiveCoinsOnce) {
    GameGlobalManger* g = run();
    g->remainingReveals = 4;
    g->bonusCurrency = 10;
    g->prepareIncreaseLevel();
    EXPECT_EQ(g->bonusReward, 9);
    EXPECT_EQ(g->bonusCurrency, 19);
    EXPECT_EQ(g->creditsReward, 5);
    EXPECT_EQ(g->currency, 100) << "the coins come at the advance";
    g->increaseLevel();
    EXPECT_EQ(g->currency, 105);
    g->increaseLevel();  // a skip of an unplayable level right after
    EXPECT_EQ(g->currency, 105) << "a skip never pays the solved level a second time";
}

TEST_F(Progression, BalancesAtTheIntLimitStayThereThroughRewardsAndLegacyCoins) {
    constexpr int kMax = std::numeric_limits<int>::max();
    GameGlobalManger* g = run();
    g->remainingReveals = kMax;
    g->bonusCurrency = kMax - 3;
    g->currency = kMax - 2;
    g->prepareIncreaseLevel();
    EXPECT_EQ(g->bonusReward, kMax);
    EXPECT_EQ(g->bonusCurrency, kMax);
    g->increaseLevel();
    EXPECT_EQ(g->currency, kMax);
    g->Save();

    // Coins kept per language by an older version join a balance already at the limit.
    prefs->SetInt("Englishcurrency", 500);
    g = run();
    EXPECT_EQ(g->currency, kMax);
    EXPECT_EQ(g->bonusCurrency, kMax);
}

TEST_F(Progression, ACombinedNumberDecodesIntoCategoryAndLevel) {
    GameGlobalManger* g = run();
    g->levelListArray = {101, 812};
    g->currentLevelIdx = 0;
    g->increaseLevel();
    EXPECT_EQ(g->currentCategoryIdx, 8);
    EXPECT_EQ(g->currentCategoryPath, "8_HJEM");
    EXPECT_EQ(g->currentCategoryName, "HJEM");
    EXPECT_EQ(g->currentLevel, 12);
}

TEST_F(Progression, Position40KeepsTheIntroPricesAndPosition41TakesTheHardOnes) {
    EXPECT_EQ(std::vector<int>(GameGlobalManger::revealCost.begin(), GameGlobalManger::revealCost.end()),
              (std::vector<int>{3, 4, 6})) << "before any position has chosen a table";
    GameGlobalManger::setRevealCostsByIdx(40);
    EXPECT_EQ(GameGlobalManger::revealCost.data(), GameGlobalManger::revealCostIntro.data());
    EXPECT_EQ(GameGlobalManger::revealCost[2], 3);
    GameGlobalManger::setRevealCostsByIdx(41);
    EXPECT_EQ(GameGlobalManger::revealCost.data(), GameGlobalManger::revealCostHard.data());
    EXPECT_EQ(GameGlobalManger::revealCost[2], 6);

    GameGlobalManger* g = run();
    g->levelListArray = std::vector<int>(50, 101);
    g->currentLevelIdx = 39;
    g->increaseLevel();
    EXPECT_EQ(GameGlobalManger::revealCost.data(), GameGlobalManger::revealCostIntro.data());
    g->increaseLevel();
    EXPECT_EQ(GameGlobalManger::revealCost.data(), GameGlobalManger::revealCostHard.data());

    GameGlobalManger::setRevealCosts(1);
    EXPECT_EQ(GameGlobalManger::revealCost.data(), GameGlobalManger::revealCostIntro.data());
    GameGlobalManger::setRevealCosts(2);
    EXPECT_EQ(GameGlobalManger::revealCost.data(), GameGlobalManger::revealCostHard.data());
}

TEST_F(Progression, SolvingLevelsWithConsentWalksTheDefaultListAndReportsEachAdvance) {
    GameGlobalManger* g = run();
    giveConsent();
    auto* services = engine().createObject("Services")->AddComponent<ServicesManager>();
    services->InitializeServices();
    const std::vector<int> list = listFile(resources, "levelsRandom2");
    for (int step = 1; step <= 3; ++step) {
        g->remainingReveals = 12;
        g->prepareIncreaseLevel();
        g->Save();
        ASSERT_TRUE(std::filesystem::exists(levelFile(g->currentCategoryIdx, g->currentLevel, "English")));
        const std::string finished = levelFile(g->currentCategoryIdx, g->currentLevel, "English");
        g->increaseLevel();
        EXPECT_FALSE(std::filesystem::exists(finished)) << "the finished level's file is deleted";
        EXPECT_EQ(g->currency, 100 + 5 * step);
        EXPECT_EQ(g->currentLevelIdx, step);
        EXPECT_EQ(g->combinedLevel, list[static_cast<size_t>(step)]);
    }
    std::vector<nlohmann::ordered_json> engineEvents, progress;
    for (const auto& e : analyticsEvents(data.path())) {
        if (e["service"] == "engine") engineEvents.push_back(e);
        if (e["service"] == "sdk" && e["name"] == "progress") progress.push_back(e);
    }
    ASSERT_EQ(engineEvents.size(), 3u);
    ASSERT_EQ(progress.size(), 3u);
    const int second = list[2];
    EXPECT_EQ(engineEvents[1]["name"], "levelComplete");
    EXPECT_EQ(engineEvents[1]["parameters"].dump(),
              nlohmann::ordered_json({{"currentCategoryIdx", second / 100},
                                      {"currentLevel", second % 100},
                                      {"currentCombinedLevel", second},
                                      {"currentLevelIdx", 2},
                                      {"currentLevelList", 2}})
                  .dump());
    EXPECT_EQ(progress[2]["parameters"].dump(),
              nlohmann::ordered_json({{"currentLevelIdx", 3}, {"levelList", 2}, {"combinedLevel", list[3]}}).dump());
}

TEST_F(Progression, ChangingToTheCurrentLanguageDoesNothing) {
    GameGlobalManger* g = run();
    g->currency = 55;  // not saved
    g->changeLanguage("English");
    EXPECT_FALSE(logged("setting new language!"));
    EXPECT_FALSE(engine().sceneLoadPending());
    EXPECT_EQ(prefs->GetInt("currency"), 100);
}

TEST_F(Progression, ChangingTheLanguageSavesReloadsTheStringsAndRestartsThroughTheStartScene) {
    GameGlobalManger* g = run();
    g->currency = 55;
    g->changeLanguage("Norwegian");
    EXPECT_TRUE(logged("setting new language!"));
    EXPECT_EQ(prefs->GetInt("currency"), 55);
    EXPECT_EQ(prefs->GetString("localization"), "Norwegian");
    LocalizationManager* store = LocalizationManager::instance();
    EXPECT_EQ(store->localization, "Norwegian");
    EXPECT_TRUE(store->isReady);
    EXPECT_EQ(store->GetLocalizedValue("Coins", "MISSINGTEXT"), "Mynter");
    EXPECT_TRUE(engine().sceneLoadPending());
    EXPECT_TRUE(std::filesystem::exists(levelFile(1, 1, "English")));
}

TEST_F(Progression, ALanguageThatIsNotInstalledFallsBackToTheDeviceLanguage) {
    GameGlobalManger* g = run();
    g->changeLanguage("../../etc/passwd");
    EXPECT_TRUE(logged("no localization file for the new language \"../../etc/passwd\"; using English"));
    EXPECT_FALSE(engine().sceneLoadPending()) << "the fallback is the language already in use";
    EXPECT_EQ(prefs->GetString("localization"), "English");
}

TEST_F(Progression, OnlyTheFirstConsentOfAnInstallationReportsANewUser) {
    GameGlobalManger* g = run();
    engine().createObject("Ads")->AddComponent<AdsManager>();
    engine().createObject("Services")->AddComponent<ServicesManager>()->InitializeServices();
    g->setAdvertisementConsent(false);
    EXPECT_TRUE(logged("ads loaded, consent: false"));
    EXPECT_FALSE(prefs->HasKey("userLogged"));
    g->setAdvertisementConsent(true);
    EXPECT_EQ(prefs->GetInt("userLogged"), 1);
    g->setAdvertisementConsent(true);
    int reports = 0;
    for (const auto& e : analyticsEvents(data.path())) reports += e["name"] == "newUser";
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(logged("ads loaded, consent: true"));
}

TEST_F(Progression, ListEntriesOutsideTheCategoryTableAreSkipped) {
    TempDir res;
    writeText(res.file("Localizations/English.json"), R"({"Level": "Level"})");
    writeText(res.file("levelsRandom2.json"), "[101, 950, -4, 102, 1000]");
    writeText(res.file("levelsRandom.json"), "[]");
    writeText(res.file("levelsSorted.json"), "{\"not\": \"a list\"}");
    resources = res.path();
    GameGlobalManger* g = run();
    EXPECT_EQ(g->levelListArray, (std::vector<int>{101, 102}));
    EXPECT_TRUE(logged("skipping level 950"));
    EXPECT_TRUE(logged("skipping level -4"));
    EXPECT_TRUE(logged("skipping level 1000"));
    for (int selection : {1, 0, 3}) {
        SCOPED_TRACE(selection);
        g->loadLevelList(selection);
        EXPECT_EQ(g->levelListArray, std::vector<int>(275, 0)) << "an empty, broken or missing list stays 275 zeros";
    }
    EXPECT_TRUE(logged("Cannot find file! levelsRandom3"));
    g->levelListArray = {101, 950, 102};
    g->currentLevelIdx = 0;
    g->increaseLevel();
    EXPECT_EQ(g->combinedLevel, 102) << "an entry set directly is passed over at the advance";
    EXPECT_EQ(g->currentLevelIdx, 2);
}

TEST(LevelListText, OneUnusableNumberCostsOnlyItsOwnEntry) {
    struct Case {
        const char* text;
        std::vector<int> kept;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"[101, 1e999, 102]", {101, 102}, "level list L: skipping entry \" 1e999\", not a level number"},
        {"[-1e400, 101]", {101}, "skipping entry \"-1e400\""},
        {"[101, 0x10, 102, 00]", {101, 102}, "skipping entry \" 0x10\""},
        {"[101, 18446744073709551615, 102]", {101, 102}, "skipping entry 18446744073709551615, not a level number"},
        {"[101, 4294967397]", {101}, "skipping entry 4294967397"},
        {"[101, [1e999], \"a,]\", 102,]", {101, 102}, "skipping entry \"\""},
        {" [ ] ", {}, "level list L holds no levels"},
        {"{\"a\": 1e999}", {}, "level list L is not a JSON array"},
        {"[101, 1e999, 102", {}, "level list L is not a JSON array"},
        {"[101, 1e999] 7", {}, "level list L is not a JSON array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log::Capture capture;
        EXPECT_EQ(GameGlobalManger::parseLevelList(c.text, "L"), c.kept);
        EXPECT_TRUE(capture.contains(c.log));
    }
}

TEST_F(Progression, WithoutAPlayableListASolvedLevelKeepsTheStoredProgress) {
    for (const char* list : {"[]", "not json", "[0, 0, 100]"}) {
        SCOPED_TRACE(list);
        TempDir res;
        writeText(res.file("Localizations/English.json"), R"({"Level": "Level"})");
        writeText(res.file("levelsRandom2.json"), list);
        resources = res.path();
        prefs->DeleteAll();
        prefs->SetInt("saveDataVersion", 13);
        prefs->SetInt("EnglishcurrentCategoryIdx", 3);
        prefs->SetInt("EnglishcurrentLevel", 7);
        prefs->SetInt("EnglishcurrentLevelIdx", 12);
        prefs->SetInt("currency", 200);
        GameGlobalManger* g = run();
        EXPECT_EQ(g->combinedLevel, 307);
        g->prepareIncreaseLevel();
        g->increaseLevel();
        g->Save();
        EXPECT_TRUE(logged("the level list holds no playable level; staying at level 307 (position 12)"));
        EXPECT_EQ(prefs->GetInt("EnglishcurrentCategoryIdx"), 3);
        EXPECT_EQ(prefs->GetInt("EnglishcurrentLevel"), 7);
        EXPECT_EQ(prefs->GetInt("EnglishcurrentLevelIdx"), 12);
        EXPECT_EQ(prefs->GetInt("currency"), 205) << "the solved level is still paid";
        EXPECT_TRUE(analyticsEvents(data.path()).empty()) << "no round of the list was finished";

        g = run();
        EXPECT_FALSE(logged("afresh"));
        EXPECT_EQ(g->combinedLevel, 307);
        EXPECT_EQ(g->currentLevelIdx, 12);
    }
}

TEST_F(Progression, TheListGeneratorWritesEveryLevelOnceInAShuffledOrder) {
    TempDir res;
    const std::string source = realResources() + "/Levels/";
    for (const char* f : {"1_Frukt og grønt/1_APPLE.png", "1_Frukt og grønt/2_BANANA.png", "3_Dyr/1_DOG.png",
                          "3_Dyr/12_CAT.png"}) {
        std::filesystem::create_directories(std::filesystem::path(res.file(std::string("Levels/") + f)).parent_path());
        std::filesystem::copy_file(source + "1_Frukt og grønt/1_APPLE.png", res.file(std::string("Levels/") + f));
    }
    resources = res.path();
    newEngine();
    Random::InitState(7);
    const std::vector<int> first = GameGlobalManger::createRandomLevelList();
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{101, 102, 301, 312}));
    EXPECT_EQ(nlohmann::json::parse(readText(res.file("levelsRandom3.json"))).get<std::vector<int>>(), first);
    Random::InitState(7);
    EXPECT_EQ(GameGlobalManger::createRandomLevelList(), first) << "one seed, one order";
}

TEST(ReshuffleTest, EveryOrderOfThreeEntriesCanComeOut) {
    std::set<std::vector<int>> seen;
    Random::InitState(1);
    for (int i = 0; i < 600; ++i) {
        std::vector<int> v = {1, 2, 3};
        GameGlobalManger::reshuffle(v);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(CategoryNames, TheNameAndIndexPartsOfFoldersAndPictures) {
    EXPECT_EQ(GameGlobalManger::getCategoryNameFromPath("1_Frukt og grønt"), "Frukt og grønt");
    EXPECT_EQ(GameGlobalManger::getCategoryIdxFromPath("1_Frukt og grønt"), "1");
    EXPECT_EQ(GameGlobalManger::getCategoryNameFromPath("12_BANANA"), "BANANA");
    EXPECT_EQ(GameGlobalManger::getCategoryIdxFromPath("12_BANANA"), "12");
    EXPECT_EQ(GameGlobalManger::getCategoryNameFromPath("a_b_c"), "b") << "the second piece";
    EXPECT_EQ(GameGlobalManger::getCategoryNameFromPath("plain"), "");
    EXPECT_EQ(GameGlobalManger::getCategoryIdxFromPath("plain"), "plain");
}

TEST_F(Progression, LoadCategoryCountsItsPictures) {
    GameGlobalManger* g = run();
    g->LoadCategory("3_Dyr");
    size_t expected = 0;
    for (const auto& e : std::filesystem::directory_iterator(resources + "/Levels/3_Dyr"))
        expected += e.path().extension() == ".png";
    EXPECT_EQ(g->levelsInCategory, static_cast<int>(expected));
    EXPECT_GE(g->levelsInCategory, 20);
}
