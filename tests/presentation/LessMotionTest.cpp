// The player's comfort switches on the real game screen: the menu's less-motion and large-text
// entries (kept across a restart, the system's hint as the default), and what less motion changes:
// the reward shown at once with no coin flying, no particles, no shake, tiles that fade.
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Device.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/WrongAnswerShake.h"
#include "play/selectedButtonClicked.h"
#include "state/PlayerComfort.h"
#include "support/GameScreenTestSupport.h"

#include <cstdlib>
#include <functional>

using namespace pw;
using namespace pw::test;

namespace {

class LessMotionTest : public GameScreenTest {
protected:
    void TearDown() override {
        Device::setSystemAsksLessMotion(false);
        GameScreenTest::TearDown();
        // The engine's switches back as a fresh program has them, for the tests after this one.
        Text::setReadingScale(1.0f);
        ParticleSystem::setStill(false);
        Animator::setStill(false);
    }
    // Switches an entry of the menu's main page, as a player does.
    void switchInMenu(const std::string& entry) {
        ASSERT_TRUE(driver->tap("MenuButton"));
        driver->stepSeconds(0.5f);
        ASSERT_TRUE(driver->tap(entry)) << entry;
        driver->step();
        ASSERT_TRUE(driver->tap("MenuClose"));
        driver->stepSeconds(0.5f);
    }
    bool marked(const std::string& entry) { return driver->find(entry + "Chosen")->activeSelf(); }
    int flyingCoins() {
        int n = 0;
        engine().visitAll([&](GameObject& o) {
            if (o.name() == "CoinItem" && !o.isDestroyed()) ++n;
            return true;
        }, true);
        return n;
    }
    int liveParticles() {
        size_t n = 0;
        for (auto* p : engine().FindObjectsOfType<ParticleSystem>()) n += p->particleCount();
        return static_cast<int>(n);
    }
    std::string counter() { return engine().find("DisplayCurrencyText")->GetComponent<Text>()->text; }
    Image* slotBackground(int i) {
        return row().letterVisuals[static_cast<size_t>(i)].get()->GetComponent<selectedButtonClicked>()->background;
    }
};

} // namespace

TEST_F(LessMotionTest, TheMenuSwitchesAreKeptAcrossARestartAndShowTheirStateByACheckMark) {
    struct Case {
        const char* entry;
        const char* key;
        std::function<bool()> inForce;
    };
    const Case cases[] = {
        {"LessMotionButton", PlayerComfort::kLessMotionKey, [] { return ParticleSystem::still(); }},
        {"TextSizeButton", PlayerComfort::kTextSizeKey,
         [] { return Text::readingScale() == PlayerComfort::kLargeTextScale; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_FALSE(marked(c.entry));
        EXPECT_FALSE(c.inForce());
        switchInMenu(c.entry);
        EXPECT_TRUE(marked(c.entry)) << "a check mark shows the switch on";
        EXPECT_TRUE(c.inForce());
        EXPECT_EQ(prefs->GetInt(c.key, -1), 1);
        start();
        EXPECT_TRUE(c.inForce()) << "kept across a restart";
        EXPECT_TRUE(marked(c.entry));
        switchInMenu(c.entry);
        EXPECT_FALSE(marked(c.entry));
        EXPECT_FALSE(c.inForce());
        EXPECT_EQ(prefs->GetInt(c.key, -1), 0);
    }
}

TEST_F(LessMotionTest, TheSystemsWishIsTheDefaultAndThePlayersChoiceGoesBeforeIt) {
    struct Case {
        bool hint;
        const char* stored;  // nullptr: none
        bool less;
    };
    const Case cases[] = {{false, nullptr, false}, {true, nullptr, true}, {true, "0", false},
                          {false, "1", true},      {true, "7", true},     {false, "7", false}};
    for (const Case& c : cases) {
        Device::setSystemAsksLessMotion(c.hint);
        if (c.stored) prefs->SetInt(PlayerComfort::kLessMotionKey, std::atoi(c.stored));
        else prefs->DeleteKey(PlayerComfort::kLessMotionKey);
        EXPECT_EQ(PlayerComfort::lessMotion(), c.less) << "hint " << c.hint << ", stored " << (c.stored ? c.stored : "none");
    }
}

TEST_F(LessMotionTest, WithLessMotionASolvePaysAtOnceAndNoCoinFliesNorAParticle) {
    switchInMenu("LessMotionButton");
    const int before = store().heldCoins();
    const int coinSounds = playedCount("coin");
    tapLetters(answer());
    ASSERT_TRUE(manager().currentLevelComplete);
    driver->step();
    const int paid = store().heldCoins();
    EXPECT_GT(paid, before);
    EXPECT_EQ(counter(), std::to_string(paid)) << "the counter shows the reward at once";
    EXPECT_EQ(playedCount("coin"), coinSounds + 1) << "one coin sound for the whole reward";
    for (int i = 0; i < 120; ++i) {
        driver->step();
        EXPECT_EQ(flyingCoins(), 0) << "frame " << i;
        EXPECT_EQ(liveParticles(), 0) << "frame " << i;
        EXPECT_EQ(counter(), std::to_string(paid));
    }
    EXPECT_EQ(engine().find("DisplayCurrencyText")->GetComponent<Text>()->color.a, 1.0f) << "the fade has ended";
}

TEST_F(LessMotionTest, APanelGrowsInAndALetterSlotGrowsInOnlyWithMotion) {
    for (const bool less : {false, true}) {
        SCOPED_TRACE(less ? "less motion" : "motion");
        if (less) {
            start();
            switchInMenu("LessMotionButton");
        }
        tapLetters(answer().substr(0, 1));
        driver->step();
        const float slot = row().letterVisuals[0].get()->localScale().x;
        EXPECT_EQ(slot == 1.0f, less) << "the answer slot's scale a frame after the letter: " << slot;
        tapLetters(answer().substr(1));
        driver->step();
        const float panel = driver->find("LevelCompletePanel")->localScale().x;
        EXPECT_EQ(panel == 1.0f, less) << "the completion panel's scale a frame after the solve: " << panel;
    }
}

TEST_F(LessMotionTest, WithoutLessMotionTheCoinsFlyAndTheCounterCountsUp) {
    const int before = store().heldCoins();
    tapLetters(answer());
    ASSERT_TRUE(manager().currentLevelComplete);
    driver->step(3);
    EXPECT_GT(store().heldCoins(), before);
    EXPECT_GT(flyingCoins(), 0);
    EXPECT_EQ(counter(), std::to_string(before)) << "the coins have not landed yet";
}

TEST_F(LessMotionTest, WithLessMotionAWrongAnswerTintsTheStillRowAndSounds) {
    switchInMenu("LessMotionButton");
    const std::u32string a = answer();
    const Vector2 home = engine().find("SelectedText")->anchoredPosition;
    tapLetters(std::u32string(a.rbegin(), a.rend()));
    WrongAnswerShake& shake = *engine().find("SelectedText")->GetComponent<WrongAnswerShake>();
    ASSERT_TRUE(shake.isPlaying());
    EXPECT_EQ(playedCount("error"), 1);
    for (int i = 0; i < 10; ++i) {
        driver->step();
        EXPECT_EQ(engine().find("SelectedText")->anchoredPosition, home) << "frame " << i;
    }
    EXPECT_EQ(slotBackground(0)->color, shake.tint) << "the row's colour tells of the wrong answer";
}

TEST_F(LessMotionTest, WithLessMotionATileFadesWhereItStandsAndIsChargedOnce) {
    switchInMenu("LessMotionButton");
    GameObject* tile = engine().find("Tile (1)");
    const int reveals = store().remainingReveals;
    ASSERT_TRUE(driver->tap("Tile (1)"));
    const int charged = reveals - store().remainingReveals;
    EXPECT_GT(charged, 0) << "the price is paid at the tap, as with motion";
    driver->step();
    EXPECT_EQ(tile->localScale().x, 1.0f) << "the tile does not shrink";
    ASSERT_NE(tile->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_LT(tile->GetComponent<CanvasGroup>()->alpha, 1.0f);
    ASSERT_TRUE(driver->tap("Tile (1)")) << "still there while it fades";
    EXPECT_EQ(reveals - store().remainingReveals, charged) << "a second tap while it fades costs nothing";
    driver->stepSeconds(PlayerComfort::kFadeSeconds + 0.1f);
    EXPECT_EQ(tile->localScale().x, 0.0f) << "gone once faded";
}
