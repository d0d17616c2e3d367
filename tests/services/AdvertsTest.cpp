// The advertising adapter on the house-advert network: requests and their extras, loads on the
// main thread, the overlay's countdown and close button, rewards, reloads after closing.
#include "platform/core/MainThreadQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "presentation/VFX_Effects.h"
#include "support/AdvertsTestSupport.h"

#include <climits>

using namespace pw;
using namespace pw::test;

namespace {

int requestLines(const Log::Capture& log, const std::string& line) {
    int n = 0;
    for (const auto& l : log.lines())
        if (l.text == line) ++n;
    return n;
}

} // namespace

TEST(MainThreadQueue, ADelayedTaskWaitsForItsRealTimeAndTheOthersKeepTheirOrder) {
    TestDriver driver(realResources());
    std::vector<std::string> ran;
    auto queue = MainThreadQueue::current();
    queue->post([&] { ran.push_back("later"); }, 0.5f);
    queue->post([&] { ran.push_back("a"); }, 0.0f);
    queue->post([&] { ran.push_back("b"); });
    driver.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    driver.stepSeconds(0.4f);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(queue->pending(), 1u);
    driver.stepSeconds(0.15f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "later"}));
}

TEST(HouseAdOptions, ParsesFillAndDelayAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        bool ok;
        float fill, delay;
    } cases[] = {
        {"fill=1,delay=0.5", true, 1.0f, 0.5f}, {"delay=0", true, 1.0f, 0.0f}, {"fill=0.25", true, 0.25f, 0.5f},
        {"fill=1.5", false, 0, 0},              {"fill=-1", false, 0, 0},      {"delay=abc", false, 0, 0},
        {"speed=2", false, 0, 0},               {"fill", false, 0, 0},         {"", false, 0, 0},
        {"delay=nan", false, 0, 0},
    };
    for (const auto& c : cases) {
        HouseAdOptions o;
        std::string error;
        EXPECT_EQ(HouseAdOptions::parse(c.text, o, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(o.fill, c.fill) << c.text;
            EXPECT_FLOAT_EQ(o.loadDelay, c.delay) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

TEST(HouseAdNetwork, AFillRateFillsThatShareOfLoadsSpreadEvenly) {
    HouseAdNetwork half(HouseAdOptions{0.5f, 0.0f});
    std::string pattern;
    for (int i = 0; i < 6; ++i) pattern += half.nextLoadFilled() ? 'F' : '-';
    EXPECT_EQ(pattern, "F-F-F-");
    HouseAdNetwork none(HouseAdOptions{0.0f, 0.0f});
    HouseAdNetwork all(HouseAdOptions{1.0f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(none.nextLoadFilled());
        EXPECT_TRUE(all.nextLoadFilled());
    }
}

TEST(AdsManagerRounding, RewardsRoundToTheNearestWholeNumberWithHalvesToEven) {
    struct Case {
        double amount;
        int expected;
    } cases[] = {{100.0, 100}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {-0.5, 0}, {1e12, INT_MAX}, {-1e12, INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(AdsManager::rewardAmount(c.amount), c.expected) << c.amount;
}

TEST_F(AdvertsTest, WithoutConsentEveryRequestAsksForNonPersonalisedAdvertsAndWithConsentNone) {
    // The declined answer initialises the adverts when the game screen starts.
    driver->step();
    ASSERT_TRUE(ads().rewardedAd && ads().bonusAd && ads().levelAd);
    for (const char* unit : {"house-rewarded-coins", "house-rewarded-bonus", "house-level-complete"})
        EXPECT_EQ(requestLines(driver->log(), std::string("advert request ") + unit + ": npa=1, rdp=1"), 1) << unit;
    AdRequest without = AdsManager::buildRequest();
    ASSERT_EQ(without.extras.size(), 2u);
    EXPECT_EQ(without.extras[0], (std::pair<std::string, std::string>{"npa", "1"}));
    EXPECT_EQ(without.extras[1], (std::pair<std::string, std::string>{"rdp", "1"}));
    EXPECT_TRUE(logged("ads loaded, consent: false"));
    EXPECT_FALSE(network->mediatedConsent());

    // The player agrees in the consent dialog: all three slots load again, now without extras.
    auto* oldRewarded = ads().rewardedAd.get();
    auto* oldBonus = ads().bonusAd.get();
    auto* oldLevel = ads().levelAd.get();
    privacyManager::Instance()->acceptConsent();
    EXPECT_NE(ads().rewardedAd.get(), oldRewarded);
    EXPECT_NE(ads().bonusAd.get(), oldBonus);
    EXPECT_NE(ads().levelAd.get(), oldLevel);
    for (const char* unit : {"house-rewarded-coins", "house-rewarded-bonus", "house-level-complete"})
        EXPECT_EQ(requestLines(driver->log(), std::string("advert request ") + unit + ": no extras"), 1) << unit;
    EXPECT_TRUE(AdsManager::buildRequest().extras.empty());
    EXPECT_TRUE(network->mediatedConsent());
    EXPECT_TRUE(network->initialized());
}

TEST_F(AdvertsTest, ALoadCompletesOnALaterFrameAfterTheNetworksDelay) {
    network->options().loadDelay = 0.5f;
    setConsent(false);
    store().setAdvertisementConsent(false);
    EXPECT_FALSE(ads().rewardedAd->IsLoaded()) << "loads never complete inside the request";
    driver->stepSeconds(0.3f);
    EXPECT_FALSE(ads().levelAd->IsLoaded());
    driver->stepSeconds(0.3f);
    EXPECT_TRUE(ads().rewardedAd->IsLoaded());
    EXPECT_TRUE(ads().bonusAd->IsLoaded());
    EXPECT_TRUE(ads().levelAd->IsLoaded());
    EXPECT_TRUE(logged("rewarded video loaded"));

    // A slot replaced while loading: the dropped object's completion reaches nobody.
    ads().CreateAndLoadBonusAd();
    std::weak_ptr<RewardedAd> dropped = ads().bonusAd;
    ads().CreateAndLoadBonusAd();
    EXPECT_TRUE(dropped.expired());
    driver->stepSeconds(0.6f);
    EXPECT_TRUE(ads().bonusAd->IsLoaded());
}

TEST_F(AdvertsTest, AnUnfilledLoadStaysNotLoadedAndShowingItDoesNothing) {
    network->options().fill = 0.0f;
    initAdverts(false);
    driver->step(3);
    EXPECT_FALSE(ads().rewardedAd->IsLoaded());
    EXPECT_TRUE(logged("house advert: no fill for house-rewarded-coins"));
    int coins = store().currency;
    manager().ShowRewardedVideo();
    driver->step();
    EXPECT_FALSE(overlay().showing());
    EXPECT_EQ(store().currency, coins);
}

TEST_F(AdvertsTest, ARewardedVideoPaysAfterItsCountdownAndClosingReloadsOnlyItsSlot) {
    initAdverts(false);
    auto* bonus = ads().bonusAd.get();
    auto* level = ads().levelAd.get();
    const int coins = store().currency;
    manager().ShowRewardedVideo();
    driver->step();
    ASSERT_TRUE(overlay().showing());
    GameObject* advert = driver->find("HouseAdvert");
    EXPECT_TRUE(advert->activeSelf());
    EXPECT_TRUE(advert->GetComponent<Canvas>()->enabled());
    EXPECT_EQ(driver->find("HouseAdvertCountdownText")->GetComponent<Text>()->text, "5");
    EXPECT_TRUE(driver->find("HouseAdvertClose")->GetComponent<Button>()->interactable)
        << "a rewarded advert can be closed at any time";
    EXPECT_FALSE(ads().rewardedAd->IsLoaded()) << "a shown advert is used up";
    EXPECT_FALSE(driver->tap("Letter (1)")) << "the overlay covers the game";

    driver->stepSeconds(2.0f);
    EXPECT_EQ(driver->find("HouseAdvertCountdownText")->GetComponent<Text>()->text, "3");
    EXPECT_EQ(store().currency, coins);
    watchToTheEnd(3);
    EXPECT_TRUE(overlay().earned());
    EXPECT_TRUE(driver->find("HouseAdvertRewardEarned")->activeSelf());
    EXPECT_FALSE(driver->find("HouseAdvertCountdown")->activeSelf()) << "the countdown has gone";
    EXPECT_EQ(store().currency, coins + 100) << "the reward arrives when the countdown has run out";
    EXPECT_EQ(prefs->GetInt("currency"), coins + 100) << "and is saved at once";
    EXPECT_TRUE(logged("Video completed - Offer a reward to the player"));
    EXPECT_TRUE(overlay().showing()) << "the advert stays until the player closes it";

    closeAdvert();
    EXPECT_FALSE(advert->activeSelf());
    EXPECT_EQ(store().currency, coins + 100);
    EXPECT_TRUE(ads().rewardedAd->IsLoaded()) << "closing loads a new rewarded video";
    EXPECT_EQ(ads().bonusAd.get(), bonus) << "the other slots are left alone";
    EXPECT_EQ(ads().levelAd.get(), level);
}

TEST_F(AdvertsTest, ARewardedVideoClosedEarlyPaysNothingAndStillReloads) {
    initAdverts(false);
    auto* first = ads().rewardedAd.get();
    const int coins = store().currency;
    manager().ShowRewardedVideo();
    driver->stepSeconds(2.0f);
    closeAdvert();
    EXPECT_TRUE(logged("house advert closed before its reward"));
    driver->stepSeconds(4.0f);
    EXPECT_EQ(store().currency, coins);
    EXPECT_FALSE(logged("Video completed - Offer a reward to the player"));
    EXPECT_NE(ads().rewardedAd.get(), first);
    EXPECT_TRUE(ads().rewardedAd->IsLoaded());
}

TEST_F(AdvertsTest, TheInterstitialGateShowsAfterFiveLevelsWhenOneIsLoaded) {
    initAdverts(false);
    EXPECT_FALSE(manager().ShowAdVideo(4, 5));
    driver->step();
    EXPECT_FALSE(overlay().showing()) << "4 of 5 does not ask the adapter";
    EXPECT_TRUE(ads().levelAd->IsLoaded());

    EXPECT_TRUE(manager().ShowAdVideo(5, 5));
    driver->step();
    EXPECT_TRUE(overlay().showing());
    EXPECT_TRUE(driver->find("HouseAdvertInterstitial")->activeSelf());
    EXPECT_FALSE(driver->find("HouseAdvertClose")->GetComponent<Button>()->interactable)
        << "an interstitial can be closed once its countdown has run out";
    driver->stepSeconds(3.1f);
    EXPECT_TRUE(driver->find("HouseAdvertClose")->GetComponent<Button>()->interactable);
    closeAdvert();
    EXPECT_TRUE(ads().levelAd->IsLoaded()) << "closing loads the next interstitial";

    network->options().fill = 0.0f;
    ads().CreateAndLoadLevelAd();
    driver->step();
    driver->log();
    EXPECT_FALSE(manager().ShowAdVideo(7, 5));
    EXPECT_TRUE(logged("ShowAdVideo 7/5"));
    EXPECT_TRUE(logged("ShowAdVideo no video ready"));
}

TEST_F(AdvertsTest, AfterFiveSolvedLevelsTheCompletionShowsTheInterstitialAndResetsTheCounter) {
    initAdverts(false);
    store().levelsWithoutAds = 4;
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(manager().levelCompleteShow);
    EXPECT_TRUE(overlay().showing());
    EXPECT_EQ(store().levelsWithoutAds, 0);
    EXPECT_EQ(prefs->GetInt("levelsWithoutAds"), 0);
}

TEST_F(AdvertsTest, KeysDuringTheInterstitialLeaveTheGameBehindItAndItsCaptionGivesWayToTheCloseButton) {
    initAdverts(false);
    store().levelsWithoutAds = 4;
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(overlay().showing());
    for (const char* key : {"Return", "Space", "KeypadEnter", "Escape", "Backspace"}) driver->key(key);
    driver->key("A", U'A');
    driver->step();
    EXPECT_TRUE(manager().levelCompleteShow) << "the completion panel behind the advert stays";
    EXPECT_EQ(store().currentLevelIdx, 0);
    EXPECT_EQ(prefs->GetInt("EnglishcurrentLevelIdx"), 0);
    EXPECT_TRUE(driver->find("HouseAdvertInterstitial")->activeSelf()) << "during the countdown";

    driver->stepSeconds(3.1f);
    EXPECT_TRUE(driver->find("HouseAdvertClose")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(driver->find("HouseAdvertInterstitial")->activeSelf()) << "the close button is active now";
    driver->key("Return");
    EXPECT_EQ(store().currentLevelIdx, 0);
    closeAdvert();
    driver->key("Return");
    EXPECT_EQ(store().currentLevelIdx, 1) << "with the advert closed the key moves on";
}

TEST_F(AdvertsTest, RewardedRequestsRecordTheirAnalyticsOnlyWithConsentWhetherOrNotAnAdvertWasShown) {
    initAdverts(false);
    manager().ShowRewardedVideo();
    driver->step();
    EXPECT_TRUE(overlay().showing()) << "without consent the advert is still shown";
    EXPECT_TRUE(analyticsEvents(data.path()).empty());
    EXPECT_FALSE(logged("analytics: ShowRewardedVideo"));
    closeAdvert();

    setConsent(true);
    network->options().fill = 0.0f;
    ads().CreateAndLoadBonusAd();
    manager().ShowIncreaseBonusAd();  // nothing loaded: no advert, but the request is recorded
    manager().ShowRewardedVideo();
    auto events = analyticsEvents(data.path());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "ShowRewardedBonus");
    EXPECT_EQ(events[1]["name"], "ShowRewardedVideo");
    EXPECT_EQ(events[1]["parameters"].dump(), "{\"combinedLevel\":" + std::to_string(store().combinedLevel) +
                                                   ",\"currency\":" + std::to_string(store().currency) + "}");
}

TEST_F(AdvertsTest, TheBonusAdvertAddsOneHundredFiftyPointsWhateverTheNetworkReports) {
    network->setReward("house-rewarded-bonus", {"bonus", 7.0});
    initAdverts(false);
    tapLetters(answer());
    driver->step();
    store().bonusCurrency = 30;
    manager().updateCurrentBonusProgress(50);
    ASSERT_TRUE(driver->find("WatchBonusAd")->activeSelf() == false);
    manager().ShowIncreaseBonusAd();
    watchToTheEnd(5);
    EXPECT_EQ(store().bonusCurrency, 180);
    EXPECT_EQ(prefs->GetInt("bonusCurrency"), 180);
    EXPECT_EQ(engine().find("DisplayBonusProgressText")->GetComponent<Text>()->text, "Bonus! +150");
    EXPECT_FLOAT_EQ(driver->find("LevelCompleteCanvas")->GetComponent<VFX_Effects>()->amount, 150.0f);
    closeAdvert();
}

TEST_F(AdvertsTest, ARewardReportedAsTwoAndAHalfCreditsTwoCoins) {
    network->setReward("house-rewarded-coins", {"coins", 2.5});
    initAdverts(false);
    const int coins = store().currency;
    manager().ShowRewardedVideo();
    watchToTheEnd(5);
    EXPECT_EQ(store().currency, coins + 2);
}

TEST_F(AdvertsTest, InTheEditorAllThreeSlotsUseTheTestUnit) {
    Device::setEditor(true);
    start();
    EXPECT_EQ(ads().adUnitIdRewardedVideo, "house-test-unit");
    EXPECT_EQ(ads().adUnitIdAdditionalBonus, "house-test-unit");
    EXPECT_EQ(ads().adUnitIdLevelComplete, "house-test-unit");
    Device::setEditor(false);
    start();
    EXPECT_EQ(ads().adUnitIdRewardedVideo, "house-rewarded-coins");
    EXPECT_EQ(ads().adUnitIdLevelComplete, "house-level-complete");
}

TEST_F(AdvertsTest, ASecondAdsManagerDestroysItsOwnObjectAndTheFirstStaysRegistered) {
    AdsManager* first = AdsManager::Instance();
    GameObject* extra = engine().createObject("SecondAds");
    extra->AddComponent<AdsManager>();
    engine().awakeTree(*extra);
    driver->step();
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(engine().find("SecondAds", true), nullptr);
}

TEST_F(AdvertsTest, AnAdvertOnScreenWhenTheSceneGoesAwayEndsWithoutReward) {
    initAdverts(false);
    const int coins = store().currency;
    manager().ShowRewardedVideo();
    driver->step();
    engine().loadScene("Game");
    driver->step(2);
    driver->stepSeconds(6.0f);
    EXPECT_EQ(store().currency, coins);
}

TEST_F(AdvertsTest, TheStoresVideoButtonIsLiveWhileAVideoIsLoadedAndPaysOneHundredCoinsThatFlyIn) {
    driver->step();
    ASSERT_TRUE(driver->tap("StoreButton"));
    ASSERT_TRUE(driver->tap("SelectHint"));
    auto* button = driver->find("DisplayAdButton")->GetComponent<Button>();
    EXPECT_TRUE(button->interactable) << "a rewarded video is loaded";
    const int coins = store().currency;
    ASSERT_TRUE(driver->tap("DisplayAdButton"));
    EXPECT_TRUE(overlay().showing());
    watchToTheEnd(5);
    EXPECT_EQ(store().currency, coins + 100);
    closeAdvert();
    EXPECT_TRUE(button->interactable) << "the next video has loaded";
    driver->stepSeconds(5.0f);
    EXPECT_EQ(engine().find("DisplayCurrencyText")->GetComponent<Text>()->text, std::to_string(coins + 100))
        << "the coins fly from the category display and the counter counts up";

    network->options().fill = 0.0f;
    ASSERT_TRUE(driver->tap("DisplayAdButton"));
    watchToTheEnd(5);
    closeAdvert();
    EXPECT_FALSE(button->interactable) << "no new video was filled";
}

TEST_F(AdvertsTest, WithoutALoadedVideoTheVideoCardSaysSoAndTellsOfTheVideoOnceOneHasLoaded) {
    network->options().fill = 0.0f;
    initAdverts(false);
    driver->step();
    ASSERT_TRUE(driver->tap("StoreButton"));
    ASSERT_TRUE(driver->tap("SelectHint"));
    auto* button = driver->find("DisplayAdButton")->GetComponent<Button>();
    auto label = [&] { return driver->find("ShopPanelCardVideoText")->GetComponent<Text>()->text; };
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(label(), LocalizationManager::localized("CoinsVideoNone"));
    EXPECT_NE(label(), LocalizationManager::localized("CoinsVideoText"));
    // A video filled later: the button is live and says what it does.
    network->options().fill = 1.0f;
    initAdverts(false);
    driver->stepSeconds(2.0f);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(label(), LocalizationManager::localized("CoinsVideoText"));
}
