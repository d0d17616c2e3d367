// The consent dialog on the real game screen: first start, accept, decline, the stored answers, the
// policy link, the dialog keeping the game behind it out of reach; and the smaller controller.
#include "platform/input/EventSystem.h"
#include "platform/storage/FileAddress.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/ConsentDialog.h"
#include "services/privacyHandler.h"
#include "support/GameScreenTestSupport.h"

#include <algorithm>
#include <filesystem>

namespace pw::test {
namespace {

class Privacy : public GameScreenTest {
protected:
    Privacy() { answeredConsent = false; }

    GameObject* dialog() { return driver->find("PrivacyDialog"); }
    bool dialogShown() {
        GameObject* d = dialog();
        auto* canvas = d ? d->GetComponent<Canvas>() : nullptr;
        return d && d->activeInHierarchy() && canvas && canvas->enabled();
    }
    privacyManager& privacy() { return *privacyManager::Instance(); }
    // Records of one service in the analytics file.
    std::vector<nlohmann::ordered_json> records(const std::string& service) {
        std::vector<nlohmann::ordered_json> out;
        for (auto& e : analyticsEvents(data.path()))
            if (e["service"] == service) out.push_back(e);
        return out;
    }
    std::vector<std::string> sdkNames() {
        std::vector<std::string> names;
        for (auto& e : records("sdk")) names.push_back(e["name"]);
        return names;
    }
    size_t logIndex(const std::string& fragment) {
        const auto& lines = driver->log().lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return i;
        return lines.size();
    }
    // Accepts in the dialog and solves the first level; the level the list holds next.
    int acceptAndSolve() {
        EXPECT_TRUE(driver->tap("AcceptConsent"));
        driver->step(3);
        const int next = store().levelListArray[1];
        tapLetters(answer());
        driver->step(2);
        return next;
    }
    // Restart with an answer stored (as after an earlier run).
    void restartWith(int stored) {
        prefs->SetInt("privacyConsent", stored);
        start();
    }
};

TEST_F(Privacy, FirstStartAsksWithTheDialogAndInitialisesTheAdvertsWithoutConsent) {
    EXPECT_TRUE(dialogShown());
    for (const char* answer : {"AcceptConsentChosen", "DeclineConsentChosen"}) {
        GameObject* mark = driver->find(answer);
        ASSERT_NE(mark, nullptr) << answer;
        EXPECT_FALSE(mark->activeSelf()) << "no answer is marked before the first";
    }
    EXPECT_FALSE(privacy().consent);
    EXPECT_FALSE(prefs->HasKey("privacyConsent"));
    EXPECT_TRUE(logged("advertisement consent: false"));
    EXPECT_FALSE(logged("checking analytics dependencies"));
    driver->step(5);
    EXPECT_FALSE(logged("Enabling data collection."));
    EXPECT_TRUE(sdkNames().empty());
    EXPECT_EQ(store().tutorialGame, 0) << "the tutorial waits for the answer";
}

TEST_F(Privacy, WhileTheDialogIsOpenNothingBehindItTakesATapOrAKey) {
    ASSERT_TRUE(dialogShown());
    const int reveals = store().remainingReveals;
    for (const char* behind : {"Tile (1)", "Tile (13)", "Letter (1)", "Letter (14)", "displayCurrency", "MenuButton",
                               "StoreButton"}) {
        SCOPED_TRACE(behind);
        ASSERT_NE(driver->find(behind), nullptr);
        EXPECT_FALSE(EventSystem::of(engine()).isHitTestable(*driver->find(behind)));
        EXPECT_FALSE(driver->tap(behind));
    }
    const std::u32string word = answer();
    driver->key(utf8::encode(word[0]), word[0]);
    driver->step();
    EXPECT_EQ(store().remainingReveals, reveals);
    for (auto* b : engine().FindObjectsOfType<LetterHandler>()) EXPECT_TRUE(b->isFree()) << "no letter was placed";
    // Once answered, the same tile takes the tap.
    ASSERT_TRUE(driver->tap("DeclineConsent"));
    EXPECT_TRUE(driver->tap("Tile (1)"));
    EXPECT_LT(store().remainingReveals, reveals);
}

TEST_F(Privacy, AcceptingEnablesAnalyticsReinitialisesTheAdvertsAndStartsTheTutorial) {
    ASSERT_TRUE(driver->tap("AcceptConsent"));
    EXPECT_EQ(prefs->GetInt("privacyConsent"), 1);
    EXPECT_TRUE(privacy().consent);
    EXPECT_FALSE(dialog()->activeSelf());
    EXPECT_FALSE(dialog()->GetComponent<Canvas>()->enabled());
    EXPECT_EQ(store().tutorialGame, 1);
    EXPECT_TRUE(logged("tutorial 1"));
    EXPECT_LT(logIndex("advertisement consent: false"), logIndex("advertisement consent: true"));
    driver->step(3);
    ASSERT_TRUE(ServicesManager::instance()->servicesInitialized);
    EXPECT_EQ(ServicesManager::instance()->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(logged("Enabling data collection."));
    EXPECT_TRUE(logged("Logging a login event."));
    // No remote address in the tests: the fetch fails and the default list stays.
    EXPECT_TRUE(logged("failed to load remote config"));
    EXPECT_TRUE(logged("uses random list!"));
    EXPECT_TRUE(logged("remote value level list: 2"));
    // The default list stays in force without being reported: only a fetched choice is.
    EXPECT_EQ(sdkNames(), (std::vector<std::string>{"analyticsCollectionEnabled", "sessionTimeoutDuration", "login",
                                                     "Language", "newUser"}));
    const auto sdk = records("sdk");
    EXPECT_EQ(sdk[1]["parameters"].dump(), R"({"milliseconds":1800000})");
    EXPECT_EQ(sdk[3]["type"], "userProperty");
    EXPECT_EQ(sdk[3]["parameters"].dump(), R"({"value":"English"})");
    EXPECT_EQ(prefs->GetInt("userLogged"), 1);
}

TEST_F(Privacy, SolvedLevelsAfterAcceptingAddProgressAndLevelCompleteRecords) {
    const int next = acceptAndSolve();
    ASSERT_TRUE(manager().levelCompleteShow);
    ASSERT_TRUE(driver->tap("NextLevel"));
    const auto sdk = records("sdk");
    ASSERT_FALSE(sdk.empty());
    EXPECT_EQ(sdk.back()["name"], "progress");
    EXPECT_EQ(sdk.back()["parameters"].dump(),
              nlohmann::ordered_json({{"currentLevelIdx", 1}, {"levelList", 2}, {"combinedLevel", next}}).dump());
    const auto engineRecords = records("engine");
    ASSERT_EQ(engineRecords.size(), 1u);
    EXPECT_EQ(engineRecords[0]["name"], "levelComplete");
}

TEST_F(Privacy, ALevelSolvedBeforeTheGameWasLeftReportsItsProgressWhenTheStartMovesOn) {
    const int next = acceptAndSolve();
    ASSERT_TRUE(manager().levelCompleteShow);
    std::filesystem::remove(data.file(AnalyticsService::kFileName));
    start();  // left on the completion panel: the start moves on before collection has started
    driver->step(3);
    ASSERT_TRUE(ServicesManager::instance()->servicesInitialized);
    std::vector<std::string> progress;
    for (const auto& e : records("sdk"))
        if (e["name"] == "progress") progress.push_back(e["parameters"].dump());
    EXPECT_EQ(progress, (std::vector<std::string>{nlohmann::ordered_json(
                            {{"currentLevelIdx", 1}, {"levelList", 2}, {"combinedLevel", next}}).dump()}));
    const auto engineRecords = records("engine");
    ASSERT_EQ(engineRecords.size(), 1u);
    EXPECT_EQ(engineRecords[0]["name"], "levelComplete");
}

TEST_F(Privacy, AnEventFromBeforeTheConsentIsNotRecordedOnceCollectionStarts) {
    manager().CheatMoreReveals();  // reported to the adapter whatever the consent
    ASSERT_TRUE(driver->tap("AcceptConsent"));
    driver->step(3);
    ASSERT_TRUE(ServicesManager::instance()->servicesInitialized);
    const auto before = sdkNames();
    EXPECT_EQ(std::count(before.begin(), before.end(), "CheatMoreReveals"), 0);
    manager().CheatMoreReveals();
    const auto after = sdkNames();
    EXPECT_EQ(std::count(after.begin(), after.end(), "CheatMoreReveals"), 1);
}

TEST_F(Privacy, DecliningOnTheFirstStartStaysInTheGameAndRecordsNothing) {
    ASSERT_TRUE(driver->tap("DeclineConsent"));
    EXPECT_EQ(prefs->GetInt("privacyConsent"), 0);
    EXPECT_FALSE(engine().sceneLoadPending());
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(store().tutorialGame, 1);
    driver->step(3);
    EXPECT_EQ(engine().sceneName(), "Game");
    EXPECT_FALSE(logged("Enabling data collection."));
    tapLetters(answer());
    driver->step(2);
    ASSERT_TRUE(driver->tap("NextLevel"));
    EXPECT_TRUE(records("sdk").empty());
    EXPECT_TRUE(records("engine").empty()) << "levelComplete needs consent";
}

TEST_F(Privacy, DecliningAfterAnEarlierConsentRestartsTheGameWithoutAnalytics) {
    restartWith(1);
    driver->step(2);
    ASSERT_TRUE(ServicesManager::instance()->servicesInitialized);
    // The controller's object by its instance id: a new controller may come to lie at the freed
    // one's address, but its object never has the old id.
    const uint64_t before = ServicesManager::instance()->gameObject()->instanceId();
    privacy().openPrivacyDialog();
    ASSERT_TRUE(dialogShown());
    ASSERT_TRUE(driver->tap("DeclineConsent"));
    EXPECT_EQ(prefs->GetInt("privacyConsent"), 0);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(engine().sceneName(), "Loading") << "loaded at the end of the frame of the tap";
    EXPECT_TRUE(logged("advertisement consent: false")) << "the decline's steps still ran in that frame";
    driver->step(3);  // the start scene hands over to a fresh game scene
    ASSERT_EQ(engine().sceneName(), "Game");
    EXPECT_NE(ServicesManager::instance()->gameObject()->instanceId(), before);
    EXPECT_FALSE(privacy().consent);
    EXPECT_FALSE(ServicesManager::instance()->servicesInitialized);
    EXPECT_FALSE(dialogShown());
}

TEST_F(Privacy, TheMenuReopensTheDialogSoTheAnswerCanChange) {
    ASSERT_TRUE(driver->tap("DeclineConsent"));
    ASSERT_TRUE(driver->tap("MenuButton"));
    ASSERT_TRUE(driver->tap("MenuPrivacy"));
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(EventSystem::of(engine()).isHitTestable(*driver->find("MenuClose"))) << "the menu is closed behind it";
    ASSERT_TRUE(driver->tap("AcceptConsent"));
    EXPECT_EQ(prefs->GetInt("privacyConsent"), 1);
    EXPECT_TRUE(privacy().consent);
    EXPECT_EQ(engine().sceneName(), "Game") << "a change to consent takes effect at once";
    driver->step(2);
    EXPECT_TRUE(ServicesManager::instance()->servicesInitialized);
}

TEST_F(Privacy, StoredAnswersDecideWithoutTheDialog) {
    struct Case {
        int stored;
        bool consent;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{7, true}}) {
        SCOPED_TRACE(c.stored);
        std::filesystem::remove(data.file(AnalyticsService::kFileName));
        restartWith(c.stored);
        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(privacy().consent, c.consent);
        driver->step(3);
        EXPECT_EQ(ServicesManager::instance()->servicesInitialized, c.consent);
        EXPECT_EQ(logged("Enabling data collection."), c.consent);
        EXPECT_EQ(sdkNames().empty(), !c.consent);
        if (c.consent) {
            EXPECT_LT(logIndex("checking analytics dependencies"), logIndex("advertisement consent: true"))
                << "analytics is enabled before the adverts are initialised";
        } else {
            EXPECT_TRUE(logged("advertisement consent: false"));
        }
    }
}

TEST_F(Privacy, ThePolicyLinkOpensTheShippedPageByItsFileAddress) {
    const std::string page = fileAddress(resources + "/PrivacyPolicy.html");
    EXPECT_EQ(privacy().privacyURL, page);
    ASSERT_TRUE(std::filesystem::exists(resources + "/PrivacyPolicy.html"));
    ASSERT_TRUE(driver->tap("PrivacyPolicy"));
    EXPECT_TRUE(logged("open privacy url " + page));
    EXPECT_EQ(driver->system().opened, std::vector<std::string>{page});
    EXPECT_TRUE(dialogShown()) << "reading the policy does not answer";
}

TEST_F(Privacy, TheDialogsTextsAreLocalizedInBothLanguages) {
    for (const char* language : {"English", "Norwegian"}) {
        SCOPED_TRACE(language);
        prefs->SetString("localization", language);
        prefs->DeleteKey("privacyConsent");
        start();
        driver->step();
        for (const char* label : {"PrivacyTitle", "PrivacyText", "PrivacyPolicyTitle", "AcceptConsentTitle",
                                  "DeclineConsentTitle"}) {
            const std::string shown = driver->find(label)->GetComponent<Text>()->text;
            EXPECT_FALSE(shown.empty()) << label;
            EXPECT_EQ(shown.find("MISSINGTEXT"), std::string::npos) << label;
        }
    }
}

// The smaller controller, on an object of its own.
class PrivacyHandlerTest : public StateTest {
protected:
    privacyHandler* startHandler() {
        GameObject* d = engine().createObject("Dialog");
        d->AddComponent<Canvas>();
        GameObject* holder = engine().createObject("Handler");
        holder->SetActive(false);
        auto* handler = holder->AddComponent<privacyHandler>();
        handler->privacyDialog = d;
        holder->SetActive(true);  // registration with the dialog set
        return handler;
    }
    bool shown(privacyHandler* h) { return consent::dialogOpen(h->privacyDialog); }
};

TEST_F(PrivacyHandlerTest, SameAnswersAsTheGameScreensControllerWithoutTutorialOrReload) {
    run();
    privacyHandler* h = startHandler();
    EXPECT_EQ(privacyHandler::Instance(), h);
    EXPECT_TRUE(logged("i am loaded!!!!!"));
    EXPECT_TRUE(shown(h));
    engine().createObject("Services")->AddComponent<ServicesManager>();
    driver->step();
    EXPECT_TRUE(logged("advertisement consent: false"));
    h->acceptConsent();
    EXPECT_EQ(prefs->GetInt("privacyConsent"), 1);
    EXPECT_FALSE(shown(h));
    EXPECT_EQ(GameGlobalManger::Instance()->tutorialGame, 0);
    driver->step();
    EXPECT_TRUE(ServicesManager::instance()->servicesInitialized);
    h->openPrivacyDialog();
    h->declineConsent();
    EXPECT_EQ(prefs->GetInt("privacyConsent"), 0);
    EXPECT_FALSE(h->consent);
    EXPECT_FALSE(engine().sceneLoadPending()) << "never reloads";
    EXPECT_FALSE(shown(h));

    // A later start restores the answer and leaves the dialog closed.
    run();
    privacyHandler* again = startHandler();
    EXPECT_FALSE(again->consent);
    EXPECT_FALSE(again->privacyDialog->activeSelf());
}

} // namespace
} // namespace pw::test
