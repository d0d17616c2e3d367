// Bonus progress on the completion panel: both display states, the glow, the claim and what it
// pays; and the arithmetic behind them.
#include "economy/BonusMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/VFX_Effects.h"
#include "support/AdvertsTestSupport.h"

#include <climits>

using namespace pw;
using namespace pw::test;

TEST(BonusMath, FillAndClaimableAmountInWholeStepsOfTheMinimum) {
    struct Case {
        int bonus;
        float fill;
        int claimable;
    } cases[] = {{0, 0.0f, 0}, {49, 0.98f, 0}, {50, 1.0f, 50}, {101, 2.02f, 100}, {120, 2.4f, 100}, {180, 3.6f, 150}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(bonusFill(c.bonus, 50), c.fill) << c.bonus;
        EXPECT_EQ(claimableBonus(c.bonus, 50), c.claimable) << c.bonus;
    }
    // Near the int limit the single-precision fill rounds up; the claim never exceeds the balance.
    EXPECT_LE(claimableBonus(INT_MAX, 50), INT_MAX);
    EXPECT_EQ(claimableBonus(INT_MAX, 50) % 50, 0);
    EXPECT_LE(claimableBonus(999999999, 50), 999999999);
}

class BonusProgressTest : public AdvertsTest {
protected:
    // The completion panel after a solved level, with this bonus balance redrawn.
    void openPanelWith(int bonus) {
        tapLetters(answer());
        driver->step();
        ASSERT_TRUE(manager().levelCompleteShow);
        show(bonus);
    }
    void show(int bonus) {
        store().bonusCurrency = bonus;
        manager().updateCurrentBonusProgress(50);
        driver->step();
    }
    std::string label() { return engine().find("DisplayBonusProgressText")->GetComponent<Text>()->text; }
    std::string title() { return engine().find("NextLevelTitle")->GetComponent<Text>()->text; }
    GameObject* claim() { return driver->find("PanelProgressBonusClaim"); }
    bool claimLive() { return claim()->GetComponent<Button>()->interactable; }
    Vector3 panelScale() { return driver->find("PanelProgressBonus")->localScale(); }
    bool adButtonShown() {
        GameObject* b = driver->find("WatchBonusAd");
        return b->activeSelf() && b->GetComponent<Canvas>()->enabled();
    }
    bool helpShown() { return driver->find("BonusHelpSmall")->activeSelf(); }
    int glows() {
        int n = 0;
        GameObject* panel = driver->find("PanelProgressBonus");
        for (int i = 0; i < panel->childCount(); ++i)
            if (panel->GetChild(i)->name() == "BonusGlow" && !panel->GetChild(i)->isDestroyed()) ++n;
        return n;
    }
};

TEST_F(BonusProgressTest, BelowFiftyTheBarFillsAndTheClaimButtonIsInertUnderTheBar) {
    for (int bonus : {0, 49}) {
        SCOPED_TRACE(bonus);
        openPanelWith(bonus);
        EXPECT_FLOAT_EQ(driver->find("PanelProgressBonusImage")->GetComponent<Image>()->fillAmount, bonus / 50.0f);
        EXPECT_EQ(label(), std::to_string(bonus) + " / 50");
        EXPECT_FALSE(claimLive());
        EXPECT_EQ(claim()->parent()->name(), "PanelProgressBonusImage");
        EXPECT_EQ(panelScale(), (Vector3{1, 1, 1}));
        EXPECT_TRUE(helpShown());
        EXPECT_FALSE(driver->find("WatchBonusAd")->activeSelf());
        EXPECT_FALSE(driver->find("WatchBonusAd")->GetComponent<Canvas>()->enabled());
        EXPECT_EQ(title(), "Next level");
        EXPECT_EQ(glows(), 0);
        // The claim button looks disabled: its tint is the button's disabled colour.
        auto* button = claim()->GetComponent<Button>();
        EXPECT_EQ(claim()->GetComponent<Image>()->stateTint, button->disabledColor);

        const int coins = store().currency;
        manager().claimBonus();
        EXPECT_EQ(store().bonusCurrency, bonus) << "a claim below the minimum changes nothing";
        EXPECT_EQ(store().currency, coins);
        EXPECT_TRUE(logged("claim bonus " + std::to_string(bonus)));
        start();
    }
}

TEST_F(BonusProgressTest, FromFiftyTheClaimIsOfferedWithAGlowOnTheEnlargedPanel) {
    openPanelWith(50);
    EXPECT_EQ(label(), "Bonus! +50");
    EXPECT_TRUE(claimLive());
    EXPECT_EQ(claim()->GetComponent<Image>()->stateTint, claim()->GetComponent<Button>()->normalColor);
    EXPECT_EQ(claim()->parent()->name(), "LevelCompleteCanvas");
    EXPECT_EQ(panelScale(), (Vector3{1.5f, 1.5f, 1.0f}));
    EXPECT_TRUE(adButtonShown()) << "at a fill of 1 the advert button shows";
    EXPECT_FALSE(helpShown());
    EXPECT_EQ(title(), "Claim bonus");
    EXPECT_TRUE(logged("can claim 50 times, has bouns 50 fill of 1"));
    EXPECT_EQ(glows(), 1);
    GameObject* glow = manager().vfxGlowButton.get();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->localScale(), (Vector3{1, 1, 1}));

    show(60);
    EXPECT_EQ(glows(), 1) << "two redraws in a row leave exactly one glow";
    EXPECT_EQ(manager().vfxGlowButton.get(), glow);

    show(20);
    EXPECT_EQ(glows(), 0) << "the glow goes with the claim";
    EXPECT_EQ(manager().vfxGlowButton.get(), nullptr);
}

TEST_F(BonusProgressTest, TheAdvertButtonIsOfferedOnlyWhileTheBonusAdvertIsLoaded) {
    network->options().fill = 0.0f;
    ads().CreateAndLoadBonusAd();
    openPanelWith(101);
    EXPECT_FALSE(adButtonShown()) << "no bonus advert loaded";
    EXPECT_TRUE(helpShown());
    show(50);
    EXPECT_FALSE(adButtonShown()) << "no bonus advert loaded, at a fill of 1 either";
    network->options().fill = 1.0f;
    ads().CreateAndLoadBonusAd();
    driver->step();
    show(101);
    EXPECT_TRUE(adButtonShown());
    EXPECT_FALSE(helpShown());
    show(100);
    EXPECT_TRUE(adButtonShown()) << "a fill of exactly 2 shows the advert button too";
}

TEST_F(BonusProgressTest, AClaimPaysWholeFiftiesKeepsTheRestAndShowsTheAmountJustClaimed) {
    openPanelWith(120);
    const int coins = store().currency;
    ASSERT_TRUE(driver->tap("PanelProgressBonusClaim"));
    EXPECT_TRUE(logged("claim bonus 120"));
    EXPECT_EQ(store().bonusCurrency, 20);
    EXPECT_EQ(store().currency, coins + 100);
    EXPECT_EQ(prefs->GetInt("bonusCurrency"), 20);
    EXPECT_EQ(prefs->GetInt("currency"), coins + 100);
    EXPECT_EQ(label(), "20 / 100");
    EXPECT_FALSE(claimLive());
    EXPECT_EQ(claim()->parent()->name(), "PanelProgressBonusImage");
    auto* vfx = driver->find("LevelCompleteCanvas")->GetComponent<VFX_Effects>();
    EXPECT_FLOAT_EQ(vfx->amount, 100.0f);
    EXPECT_EQ(vfx->origin, driver->find("PanelProgressBonus"));
    // The coins fly and the counter counts up to the new balance (plus the level's 5 on display).
    driver->stepSeconds(5.0f);
    EXPECT_EQ(engine().find("DisplayCurrencyText")->GetComponent<Text>()->text,
              std::to_string(coins + 100 + store().creditsReward));
    ASSERT_TRUE(driver->tap("NextLevel"));
    EXPECT_EQ(store().currency, coins + 100 + 5);
}

TEST_F(BonusProgressTest, TheMainButtonClaimsAClaimableBonusThenMovesOnAsItsTitleSays) {
    struct Case {
        int bonus;
        const char* title;
        int paid;  // bonus points turned into coins
        bool byKey;
    };
    const Case cases[] = {{120, "Claim bonus", 100, false}, {120, "Claim bonus", 100, true}, {30, "Next level", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bonus) + (c.byKey ? " by Enter" : " by a tap"));
        start();
        const int position = store().currentLevelIdx;
        openPanelWith(c.bonus);
        ASSERT_EQ(title(), c.title);
        const int coins = store().currency;
        auto* vfx = driver->find("LevelCompleteCanvas")->GetComponent<VFX_Effects>();
        vfx->amount = 0;
        if (c.byKey) driver->key("Return");
        else ASSERT_TRUE(driver->tap("NextLevel"));
        EXPECT_FALSE(manager().levelCompleteShow);
        EXPECT_EQ(store().currentLevelIdx, position + 1);
        EXPECT_EQ(store().bonusCurrency, c.bonus - c.paid);
        EXPECT_EQ(store().currency, coins + c.paid + 5);
        EXPECT_EQ(prefs->GetInt("currency"), coins + c.paid + 5);
        if (c.paid > 0) {
            EXPECT_TRUE(logged("claim bonus " + std::to_string(c.bonus)));
            EXPECT_FLOAT_EQ(vfx->amount, static_cast<float>(c.paid)) << "the coins fly as for the claim button";
            ASSERT_NE(vfx->origin, nullptr);
            EXPECT_FALSE(vfx->origin->isChildOf(driver->find("LevelCompleteCanvas")))
                << "the coins start on a layer that stays in view as the panel closes";
            const Vector3 from = vfx->origin->position(), bonusPanel = driver->find("PanelProgressBonus")->position();
            EXPECT_NEAR(from.x, bonusPanel.x, 10.0f) << "from the bonus panel's place";
            EXPECT_NEAR(from.y, bonusPanel.y, 10.0f);
            EXPECT_GT(vfx->origin->childCount(), 0) << "the coins are flying";
        }
        driver->stepSeconds(5.0f);
        EXPECT_EQ(engine().find("DisplayCurrencyText")->GetComponent<Text>()->text, std::to_string(coins + c.paid + 5));
    }
}
