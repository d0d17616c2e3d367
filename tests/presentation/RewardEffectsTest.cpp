// The coin reward effects: launches one every `rate` seconds, flights, the count-up with its
// limited bounce and sound, the glow's pause and restart, the burst's removal; and the showcase
// flight that counts up a money label.
#include "platform/EngineComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "presentation/IncreaseMoneyScript.h"
#include "presentation/PresentationComponents.h"
#include "presentation/UI_VFX_FromTo.h"
#include "presentation/VFX_Effects.h"
#include "support/EngineTestSupport.h"
#include "support/GameScreenTestSupport.h"

#include <functional>

using namespace pw;
using namespace pw::test;

namespace {

class RewardEffectsTest : public GameScreenTest {
protected:
    VFX_Effects& vfx() { return *driver->find("LevelCompleteCanvas")->GetComponent<VFX_Effects>(); }
    int coinsUnder(const std::string& name) {
        int n = 0;
        GameObject* o = driver->find(name);
        for (int i = 0; i < o->childCount(); ++i)
            if (o->GetChild(i)->name() == "CoinItem" && !o->GetChild(i)->isDestroyed()) ++n;
        return n;
    }
    std::string counter() { return engine().find("DisplayCurrencyText")->GetComponent<Text>()->text; }
    bool glowPlaying() { return driver->find("RewardsGlow")->GetComponent<ParticleSystem>()->isPlaying(); }
    // Pays coins and starts their reward from the header, as the completion panel does.
    void reward(float coins, float rate, float time) {
        store().currency += static_cast<int>(coins);
        vfx().rate = rate;
        vfx().time = time;
        vfx().amount = coins;
        vfx().origin = driver->find("Header");
        vfx().SpawnClickedVFX();
        vfx().FromTo();
    }
    // Runs until game time `at` seconds after `start`.
    void runUntil(double start, double at) {
        while (Time::timeAsDouble() - start < at - 1e-6) driver->step();
    }
};

} // namespace

TEST_F(RewardEffectsTest, TenCoinsLaunchOneByOneLandAfterTheirFlightAndCountTheLabelUpByOneEach) {
    ASSERT_EQ(counter(), "100");
    ASSERT_TRUE(glowPlaying());
    const double start = Time::timeAsDouble();
    const int soundsBefore = playedCount("coin");
    reward(10, 0.1f, 1.0f);
    EXPECT_EQ(coinsUnder("Header"), 1) << "the first coin leaves during the call";
    EXPECT_FALSE(glowPlaying()) << "the glow pauses while coins launch";
    EXPECT_EQ(driver->find("Header")->findChild("CoinBurst") != nullptr, true) << "the burst plays at the origin";

    for (int k = 1; k < 10; ++k) {
        runUntil(start, k * 0.1 + 0.05);
        EXPECT_EQ(coinsUnder("Header"), k + 1) << "at " << k * 0.1 + 0.05 << " s";
    }
    runUntil(start, 0.97);
    EXPECT_EQ(counter(), "100") << "nothing lands before the flight's time";
    EXPECT_FALSE(glowPlaying());
    EXPECT_EQ(driver->find("Header")->findChild("CoinBurst"), nullptr) << "the burst removes itself";

    std::vector<double> soundTimes;
    int sounds = soundsBefore;
    for (int k = 0; k < 10; ++k) {
        while (Time::timeAsDouble() - start < 1.0 + k * 0.1 + 0.05) {
            driver->step();
            if (playedCount("coin") > sounds) {
                sounds = playedCount("coin");
                soundTimes.push_back(Time::timeAsDouble() - start);
            }
        }
        EXPECT_EQ(counter(), std::to_string(101 + k)) << "one step per landed coin";
        if (k == 0) {
            EXPECT_TRUE(glowPlaying()) << "the glow plays again once all ten have left (at 1 s)";
            GameObject* first = driver->find("Header")->findChild("CoinItem");
            ASSERT_NE(first, nullptr);
            Vector3 to = driver->find("CoinIcon")->position();
            EXPECT_NEAR(first->position().x, to.x, 0.5f);
            EXPECT_NEAR(first->position().y, to.y, 0.5f);
        }
    }
    ASSERT_GE(soundTimes.size(), 4u);
    EXPECT_LE(soundTimes.size(), 5u);
    EXPECT_NEAR(soundTimes[0], 1.0, 0.02) << "the first landing bounces and sounds";
    for (size_t i = 1; i < soundTimes.size(); ++i)
        EXPECT_GE(soundTimes[i] - soundTimes[i - 1], 0.199) << "at most one bounce and sound in 0.2 s";

    runUntil(start, 2.05);
    EXPECT_EQ(coinsUnder("Header"), 9) << "each coin goes one second after landing";
    runUntil(start, 3.0);
    EXPECT_EQ(coinsUnder("Header"), 0);
    EXPECT_EQ(counter(), "110");
}

TEST_F(RewardEffectsTest, TwoCoinsLandingCloseTogetherGiveTwoStepsButOneBounceAndOneSound) {
    const double start = Time::timeAsDouble();
    const int sounds = playedCount("coin");
    reward(2, 0.1f, 1.0f);
    runUntil(start, 1.2);
    EXPECT_EQ(counter(), "102");
    EXPECT_EQ(playedCount("coin"), sounds + 1);
}

TEST_F(RewardEffectsTest, NoCoinsMeansNoFlightNoCountAndTheGlowRestartsAtOnce) {
    driver->find("DisplayCurrencyText")->GetComponent<Text>()->text = "77";
    reward(0, 0.1f, 1.0f);
    EXPECT_TRUE(glowPlaying());
    EXPECT_EQ(coinsUnder("Header"), 0);
    driver->stepSeconds(2.0f);
    EXPECT_EQ(counter(), "77");
}

TEST_F(RewardEffectsTest, WithoutACoinTemplateNothingFliesAndThePausedGlowStaysPaused) {
    vfx().UIvfx = nullptr;
    reward(5, 0.1f, 1.0f);
    driver->stepSeconds(2.0f);
    EXPECT_EQ(coinsUnder("Header"), 0);
    EXPECT_EQ(counter(), "100");
    EXPECT_FALSE(glowPlaying());
}

TEST_F(RewardEffectsTest, ASolvedLevelsCoinsCountTheCounterUpFromWhatItShows) {
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(manager().levelCompleteShow);
    EXPECT_EQ(counter(), "100") << "the counter does not jump";
    driver->stepSeconds(2.0f);
    EXPECT_EQ(counter(), "105");
    EXPECT_GE(playedCount("coin"), 1);
}

TEST_F(RewardEffectsTest, TheCountUpNeverShowsCoinsThePlayerDoesNotHoldAndEndsOnThem) {
    struct Case {
        const char* name;
        std::function<void()> earn;     // a coin reward whose count-up then runs
        std::function<void()> refresh;  // what the player does while it runs
        int held;                       // the coins held at the end
    };
    const Case cases[] = {
        {"a rewarded video, then a hint of 20 coins", [&] { manager().HandleShowRewardedResult(100); },
         [&] { manager().CheatMoreReveals(); }, 180},
        {"a claim of 1000 bonus points, then the next level",
         [&] {
             tapLetters(answer());
             driver->step();
             store().bonusCurrency = 1000;
             manager().claimBonus();
         },
         [&] { ASSERT_TRUE(driver->tap("NextLevel")); }, 1105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().currency = 100;
        manager().updateCurrencyText();
        c.earn();
        auto shown = [&] { return std::stoi(counter()); };
        // The balance, and the coins of a solved level that moving on pays.
        auto held = [&] { return store().currency + (store().rewardsBookedLevel != 0 ? store().creditsReward : 0); };
        for (int frame = 0; frame < 60; ++frame) {
            driver->step();
            ASSERT_LE(shown(), held()) << "frame " << frame;
        }
        ASSERT_LT(shown(), held()) << "the count-up is still running";
        c.refresh();
        EXPECT_EQ(held(), c.held);
        for (int frame = 0; frame < 40 * 60; ++frame) {
            driver->step();
            ASSERT_EQ(shown(), c.held) << "frame " << frame << " after the refresh";
        }
    }
}

TEST(RewardShowcase, EachCoinOfTheFlightAddsTenToTheMoneyLabelHalfASecondLater) {
    registerEngineComponents();
    registerPresentationComponents();
    TestDriver driver(pw::testing::sourceDir() + "/resources");
    nlohmann::json scene = {
        {"templates",
         {{{"name", "Coin"}, {"size", {10, 10}}, {"components", {{{"type", "Image"}}}}},
          {{"name", "Burst"}, {"scale", {2, 2}},
           {"components", {{{"type", "ParticleSystem"}, {"duration", 0.2}, {"startLifetimeMax", 0.3}}}}}}},
        {"objects",
         {{{"name", "Canvas"},
           {"components", {{{"type", "Canvas"}}}},
           {"children",
            {{{"name", "From"}, {"pos", {-100, -100}}, {"size", {10, 10}}},
             {{"name", "To"}, {"pos", {100, 200}}, {"size", {10, 10}}},
             {{"name", "Icon"}, {"size", {10, 10}}},
             {{"name", "Money"},
              {"size", {200, 40}},
              {"components",
               {{{"type", "Text"}, {"text", "120,00$"}},
                {{"type", "IncreaseMoneyScript"}, {"icon", "Icon"}, {"text", "Money"}, {"initialQuantity", 120}}}}},
             {{"name", "Flight"},
              {"components",
               {{{"type", "UI_VFX_FromTo"}, {"moneyScript", "Money"}, {"UIvfx", "Coin"}, {"clickedVFX", "Burst"},
                 {"origin", "From"}, {"destination", "To"}, {"time", 1.0}, {"rate", 0.1}, {"amount", 2}}}}}}}}}}};
    ASSERT_EQ(pw::testing::loadJsonScene(driver.engine(), scene), "");
    driver.step();
    auto* flight = driver.engine().FindObjectOfType<UI_VFX_FromTo>();
    auto* money = driver.find("Money")->GetComponent<Text>();
    GameObject* from = driver.find("From");
    flight->SpawnClickedVFX();
    flight->FromTo();
    ASSERT_EQ(from->childCount(), 2);  // the burst and the first coin
    GameObject* burst = from->findChild("Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->localScale().x, 2.0f) << "the showcase keeps the burst's own scale";
    GameObject* coin = from->findChild("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->position().x, from->position().x) << "no random offset: coins start at the origin";
    EXPECT_EQ(coin->position().y, from->position().y);
    driver.stepSeconds(0.45f);
    EXPECT_EQ(money->text, "120,00$");
    driver.stepSeconds(0.1f);
    EXPECT_EQ(money->text, "130,00$");
    driver.stepSeconds(0.1f);
    EXPECT_EQ(money->text, "140,00$");
    EXPECT_NE(driver.find("Icon")->localScale().x, 1.0f) << "the icon bounces at each step";
    EXPECT_EQ(IncreaseMoneyScript::moneyText(130.5f), "130.5,00$");
}
