// The rating prompt: the counter on its own, and the dialog on the real game screen after solved levels.
#include "platform/ui/Canvas.h"
#include "services/RatingCounter.h"
#include "services/rateUs.h"
#include "support/GameScreenTestSupport.h"

#include <climits>
#include <optional>

using namespace pw;
using namespace pw::test;

TEST(RatingCounter, CountsUpToThePromptThenWaitsTheGapAgain) {
    EXPECT_EQ(RatingCounter::initial(std::nullopt, 20), -20) << "a new installation";
    EXPECT_EQ(RatingCounter::initial(-7, 20), -7);
    EXPECT_EQ(RatingCounter::initial(RatingCounter::kAnswered, 20), -99999);

    int counter = RatingCounter::initial(std::nullopt, 20);
    for (int expected = -19; expected <= -1; ++expected) {
        const auto step = RatingCounter::countLevel(counter, 50);
        EXPECT_EQ(step.counted, expected);
        EXPECT_FALSE(step.prompt) << expected;
        counter = step.next;
    }
    auto step = RatingCounter::countLevel(counter, 50);
    EXPECT_EQ(step.counted, 0);
    EXPECT_TRUE(step.prompt) << "the 20th level";
    EXPECT_EQ(step.next, -50);
    counter = step.next;
    for (int i = 1; i < 50; ++i) {
        step = RatingCounter::countLevel(counter, 50);
        ASSERT_FALSE(step.prompt) << i;
        counter = step.next;
    }
    EXPECT_TRUE(RatingCounter::countLevel(counter, 50).prompt) << "50 levels after the first prompt";

    step = RatingCounter::countLevel(RatingCounter::kAnswered, 50);
    EXPECT_EQ(step.counted, -99998);
    EXPECT_FALSE(step.prompt);
    EXPECT_EQ(RatingCounter::countLevel(INT_MAX, 50).counted, INT_MAX) << "no wrap round";
    EXPECT_EQ(RatingCounter::storeAddress("org.peekword.game"), "market://details?id=org.peekword.game");
    EXPECT_EQ(RatingCounter::storeListingAddress("org.peekword.game"),
              "https://play.google.com/store/apps/details?id=org.peekword.game");
}

namespace {

class RatingTest : public GameScreenTest {
protected:
    rateUs& rating() { return *rateUs::Instance(); }
    bool dialogShown() {
        GameObject* d = driver->find("RateUsDialog");
        return d->activeSelf() && d->GetComponent<Canvas>()->enabled();
    }
    // Solves the level and moves on; an interstitial advert shown on the way is watched and closed.
    void solveAndMoveOn() {
        tapLetters(answer());
        driver->step();
        ASSERT_TRUE(manager().levelCompleteShow);
        GameObject* advert = driver->find("HouseAdvert");
        if (advert && advert->activeSelf() && advert->GetComponent<Canvas>()->enabled()) {
            driver->stepSeconds(4.0f);
            ASSERT_TRUE(driver->tap("HouseAdvertClose"));
            driver->step();
        }
        ASSERT_TRUE(driver->tap("NextLevel"));
    }
    void showDialog() {
        rating().levelsWithoutRate = -1;
        solveAndMoveOn();
        ASSERT_TRUE(dialogShown());
    }
};

TEST_F(RatingTest, TheDialogAppearsAfterTheTwentiethSolvedLevelAndAgainFiftyLater) {
    EXPECT_EQ(rating().levelsWithoutRate, -20);
    EXPECT_FALSE(dialogShown());
    for (int level = 1; level <= 19; ++level) {
        solveAndMoveOn();
        ASSERT_FALSE(dialogShown()) << level;
        EXPECT_EQ(prefs->GetInt("levelsWithoutRateCnt"), level - 20);
    }
    EXPECT_TRUE(logged("Levels until Rate Dialog -1"));
    solveAndMoveOn();
    EXPECT_TRUE(logged("Levels until Rate Dialog 0"));
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(prefs->GetInt("levelsWithoutRateCnt"), -50);

    ASSERT_TRUE(driver->tap("RateUsClose"));
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(driver->find("RateUsDialog")->GetComponent<Canvas>()->enabled());
    EXPECT_EQ(prefs->GetInt("levelsWithoutRateCnt"), -50) << "closing is no answer";
    rating().levelsWithoutRate = -1;  // the 49 levels in between
    solveAndMoveOn();
    EXPECT_TRUE(dialogShown());
}

TEST_F(RatingTest, AStoredCounterOfMinusOneShowsTheDialogAtTheNextLevelAfterARestart) {
    prefs->SetInt("levelsWithoutRateCnt", -1);
    start();
    EXPECT_EQ(rating().levelsWithoutRate, -1);
    EXPECT_FALSE(dialogShown());
    solveAndMoveOn();
    EXPECT_TRUE(dialogShown());
    // While the dialog is open the board behind it takes no tap and no key.
    const int before = store().remainingReveals;
    driver->tap("Tile (1)");
    EXPECT_EQ(store().remainingReveals, before);
    const std::u32string word = answer();
    driver->key(utf8::encode(word[0]), word[0]);
    EXPECT_EQ(row().slotText(0), "");
    ASSERT_TRUE(driver->tap("RateUsClose"));
    driver->key(utf8::encode(word[0]), word[0]);
    EXPECT_EQ(row().slotText(0), utf8::encode(word[0]));
}

TEST_F(RatingTest, AStartThatMovesOnFromASolvedLevelCountsItOnTheStoredCounter) {
    struct Case {
        std::optional<int> stored;
        int counted;  // the counter after the start
        bool prompt;
    };
    const Case cases[] = {{RatingCounter::kAnswered, -99998, false}, {-1, -50, true}, {std::nullopt, -19, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counted);
        if (c.stored) prefs->SetInt("levelsWithoutRateCnt", *c.stored);
        else prefs->DeleteKey("levelsWithoutRateCnt");
        start();
        tapLetters(answer());
        driver->step();
        ASSERT_TRUE(manager().levelCompleteShow);
        start();  // left on the completion panel: the start moves on and counts the level
        EXPECT_TRUE(logged("was solved before the game was left; moving on"));
        EXPECT_EQ(rating().levelsWithoutRate, c.counted);
        EXPECT_EQ(prefs->GetInt("levelsWithoutRateCnt"), c.counted);
        driver->step(2);
        EXPECT_EQ(dialogShown(), c.prompt);
    }
}

TEST_F(RatingTest, RateOpensTheStorePageAndEndsTheAsking) {
    showDialog();
    ASSERT_TRUE(driver->tap("RateUsRate"));
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(prefs->GetInt("levelsWithoutRateCnt"), -99999);
    ASSERT_EQ(driver->system().opened.size(), 1u);
    EXPECT_EQ(driver->system().opened[0], "market://details?id=" + Device::identifier());
    solveAndMoveOn();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(prefs->GetInt("levelsWithoutRateCnt"), -99998) << "later levels only count up";
}

TEST_F(RatingTest, DeclineEndsTheAskingAndOpensNothing) {
    showDialog();
    ASSERT_TRUE(driver->tap("RateUsNo"));
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(rating().levelsWithoutRate, -99999);
    EXPECT_EQ(prefs->GetInt("levelsWithoutRateCnt"), -99999);
    EXPECT_TRUE(driver->system().opened.empty());
}

TEST_F(RatingTest, WhereNothingOpensTheStoreAddressTheStoreListingsWebPageOpensInsteadAndIsLogged) {
    const std::string store = "market://details?id=" + Device::identifier();
    const std::string listing = "https://play.google.com/store/apps/details?id=" + Device::identifier();
    struct Case {
        const char* system;
        std::vector<std::string> unopened;
        bool canOpen;
        std::vector<std::string> opened;  // the addresses asked for, in order
        const char* line;                 // logged ("" for none)
    };
    const Case cases[] = {
        {"a phone with its app store", {}, true, {store}, ""},
        {"a desktop without one", {"market"}, true, {store, listing}, "cannot be opened on this system; opening https://"},
        {"a system that opens nothing", {}, false, {store, listing}, "The store listing https://"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        prefs->DeleteKey("levelsWithoutRateCnt");
        start();
        driver->system().unopenedSchemes = c.unopened;
        driver->system().canOpen = c.canOpen;
        driver->system().opened.clear();
        showDialog();
        ASSERT_TRUE(driver->tap("RateUsRate"));
        EXPECT_EQ(driver->system().opened, c.opened);
        if (*c.line) {
            EXPECT_TRUE(logged(c.line));
        }
        EXPECT_EQ(prefs->GetInt("levelsWithoutRateCnt"), -99999);
    }
}

} // namespace
