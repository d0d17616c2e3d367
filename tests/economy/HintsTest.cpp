// The hints bought in the store, on the real game screen: prices, refusals, what each hint does to
// the level, the cards' at-a-glance state, the keyboard shortcuts and the reports.
#include "economy/HintCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameScreenTestSupport.h"
#include "support/RunProgram.h"

#include <algorithm>

using namespace pw;
using namespace pw::test;

namespace {

class HintsTest : public GameScreenTest {
protected:
    bool storeShown() { return engine().find("StoreObject")->GetComponent<Canvas>()->enabled(); }
    bool coinsPageShown() { return storeShown() && driver->find("ContentCoins")->activeSelf(); }
    int removed() { return static_cast<int>(std::count(store().selectableChars.begin(), store().selectableChars.end(), U'-')); }
    int locked() { return static_cast<int>(std::count(store().lockedInChars.begin(), store().lockedInChars.end(), true)); }
    void setCoins(int coins) {
        store().currency = coins;
        store().Save();
        manager().updateCurrencyText();
    }
    // Opens the store with its button and presses a hint's buy button.
    void buy(const std::string& button) {
        ASSERT_TRUE(driver->tap("StoreButton"));
        ASSERT_TRUE(driver->tap(button)) << button;
    }
    // Whether the letters left on the buttons (free or placed, not removed) can still spell the answer.
    bool poolSpellsAnswer() {
        std::vector<char32_t> pool = store().selectableChars;
        for (char32_t c : answer()) {
            if (c == U' ') continue;
            auto it = std::find(pool.begin(), pool.end(), c);
            if (it == pool.end()) return false;
            *it = U'-';
        }
        return true;
    }
};

} // namespace

TEST_F(HintsTest, EachHintIsBoughtAtExactlyItsPriceAndRefusedOneCoinShort) {
    struct Case {
        const char* button;
        int price;
        std::function<bool()> applied;  // the hint's effect is there
    };
    const Case cases[] = {
        {"HintRemoveLetter", 60, [this] { return removed() == 1 && manager().currentSelecteableChars == 13; }},
        {"HintLockLetter", 80, [this] { return locked() == 1; }},
        {"HintSkipLevel", 300, [this] { return locked() == 5 && manager().currentLevelComplete; }},
        {"HintMoreReveals", 20, [this] { return store().remainingReveals == 17; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        start();  // the same level, untouched: the previous case's purchase is undone below
        store().DeleteLevel();
        manager().loadLevel();
        const std::vector<char32_t> pool = store().selectableChars;
        const int errorsBefore = playedCount("error");

        // One coin short: nothing changes, the coins page opens, the counter flashes with the error sound.
        setCoins(c.price - 1);
        buy(c.button);
        EXPECT_EQ(store().currency, c.price - 1);
        EXPECT_FALSE(c.applied());
        EXPECT_EQ(store().selectableChars, pool);
        EXPECT_EQ(store().remainingReveals, 12);
        EXPECT_TRUE(manager().outOfCredits);
        EXPECT_TRUE(coinsPageShown());
        driver->step();
        EXPECT_EQ(playedCount("error"), errorsBefore + 1);
        EXPECT_NE(engine().find("displayCurrency")->GetComponent<Image>()->color,
                  manager().displayCreditsButtonOriginalColor);
        driver->step(30);
        EXPECT_FALSE(manager().outOfCredits) << "the flag clears when the flash ends";
        EXPECT_EQ(engine().find("displayCurrency")->GetComponent<Image>()->color,
                  manager().displayCreditsButtonOriginalColor);
        manager().disableStorePanel();

        // Exactly the price: bought, balance 0, the store closes.
        setCoins(c.price);
        buy(c.button);
        EXPECT_EQ(store().currency, 0);
        EXPECT_TRUE(c.applied());
        EXPECT_FALSE(storeShown());
        EXPECT_FALSE(manager().outOfCredits);
        EXPECT_EQ(prefs->GetInt("currency"), 0) << "the purchase is saved";
        // Undo for the next case.
        store().lockedInChars.assign(14, false);
        store().remainingReveals = 12;
        store().Save();
    }
}

TEST_F(HintsTest, RemovingLettersNeverTakesOneTheAnswerNeedsAndStopsAtTheAnswer) {
    // APPLE: a doubled letter. Remove until only the answer's letters are left.
    ASSERT_EQ(manager().correctWord, "APPLE");
    setCoins(60 * 10);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(manager().CanRemoveLetter());
        manager().CheatRemoveLetter();
        EXPECT_EQ(removed(), i);
        EXPECT_EQ(manager().currentSelecteableChars, 14 - i);
        EXPECT_TRUE(poolSpellsAnswer());
        EXPECT_TRUE(logged("can remove char "));
    }
    EXPECT_EQ(std::count(store().selectableChars.begin(), store().selectableChars.end(), U'P'), 2)
        << "surplus copies of a doubled letter can go, the two the answer needs stay";
    EXPECT_FALSE(manager().CanRemoveLetter());
    const int coins = store().currency;
    manager().CheatRemoveLetter();
    EXPECT_EQ(store().currency, coins) << "nothing to remove: nothing charged";
    EXPECT_FALSE(manager().outOfCredits);
    EXPECT_EQ(removed(), 9);
    // The hidden buttons are out of play; the answer can still be spelt with the others.
    int hidden = 0;
    for (auto* b : engine().FindObjectsOfType<LetterHandler>()) hidden += b->letterIsLocked ? 1 : 0;
    EXPECT_EQ(hidden, 9);
    driver->stepSeconds(0.5f);  // the buttons' entrance
    tapLetters(answer());
    EXPECT_TRUE(row().levelComplete);
}

TEST_F(HintsTest, RemovalLogsItsSearchAndAFruitlessSearchChargesNothing) {
    setCoins(100);
    manager().CheatRemoveLetter();
    EXPECT_TRUE(logged("found match A and A"));
    EXPECT_TRUE(logged("correctChars ;;;;;"));
    // A pool whose only surplus letters are already removed entries that still count as buttons:
    // every draw fails and the hint gives up after its attempts.
    store().selectableChars = {U'A', U'P', U'P', U'L', U'E', U'-', U'-', U'-', U'-', U'-', U'-', U'-', U'-', U'-'};
    manager().currentSelecteableChars = 6;  // more buttons than letters needed, as the counter says
    setCoins(100);
    manager().CheatRemoveLetter();
    EXPECT_TRUE(logged("failed to remove!"));
    EXPECT_EQ(store().currency, 100);
    EXPECT_EQ(store().selectableChars[0], U'A');
}

TEST_F(HintsTest, TheLockHintPutsPlacedLettersBackOnTheirButtons) {
    const std::u32string a = answer();
    tapLetters(a.substr(0, 3));
    EXPECT_EQ(row().slotText(2), utf8::encode(a[2]));
    setCoins(80);
    buy("HintLockLetter");
    ASSERT_EQ(locked(), 1);
    int p = static_cast<int>(std::find(store().lockedInChars.begin(), store().lockedInChars.end(), true) -
                             store().lockedInChars.begin());
    EXPECT_TRUE(logged("locking " + std::to_string(p) + utf8::encode(a[static_cast<size_t>(p)])));
    for (int i = 0; i < row().slotCount(); ++i)
        EXPECT_EQ(row().slotText(i), i == p ? utf8::encode(a[static_cast<size_t>(i)]) : "") << i;
    int used = 0;
    for (auto* b : engine().FindObjectsOfType<LetterHandler>()) used += b->isUsed ? 1 : 0;
    EXPECT_EQ(used, 0) << "the placed letters are back on their buttons";
    // A second lock adds to the first; a level whose letters are all locked takes nothing.
    setCoins(80);
    manager().CheatLockLetter();
    EXPECT_EQ(locked(), 2);
    store().lockedInChars.assign(14, true);
    setCoins(80);
    manager().CheatLockLetter();
    EXPECT_EQ(store().currency, 80);
    EXPECT_TRUE(logged("no letter left to lock"));
}

TEST_F(HintsTest, SkippingWithEightRevealsLeftSolvesTheLevelWithItsRewardsThenTakes300) {
    store().remainingReveals = 8;
    store().Save();
    const int bonus = store().bonusCurrency;
    setCoins(300);
    ASSERT_TRUE(driver->tap("StoreButton"));
    manager().cheatSkipLevel();
    EXPECT_EQ(store().currency, 0);
    EXPECT_EQ(engine().find("DisplayCurrencyText")->GetComponent<Text>()->text, "0");
    EXPECT_FALSE(engine().find("StoreObject")->GetComponent<Canvas>()->enabled());
    EXPECT_TRUE(row().levelComplete);
    EXPECT_EQ(store().bonusCurrency, bonus + 8 + 5);
    driver->step();
    EXPECT_TRUE(manager().levelCompleteShow);
    EXPECT_EQ(engine().find("LevelCompleteRewards")->GetComponent<Text>()->text, "Coins +5\nBonus +13");
    ASSERT_TRUE(driver->tap("NextLevel"));
    EXPECT_EQ(store().currency, 5);
    EXPECT_EQ(manager().correctWord, "CAR");
}

TEST_F(HintsTest, ASkipIsStoredInOneCommitThatHoldsTheSolvedLevelAndItsPrice) {
    setCoins(400);
    const unsigned long before = prefs->commitCount();
    manager().cheatSkipLevel();
    EXPECT_EQ(prefs->commitCount(), before + 1) << "no kill can fall between the solved level and its payment";
    EXPECT_EQ(prefs->GetInt("EnglishrewardsBookedLevel"), 101);
    EXPECT_EQ(prefs->GetInt("currency"), 100);
    // Killed here: the restart moves on and pays the level's coins once.
    start();
    EXPECT_EQ(store().currency, 105);
    EXPECT_EQ(store().currentLevelIdx, 1);
}

TEST_F(HintsTest, MoreRevealsGoPastTheAllowanceWithoutSettingTheLevelUpAgain) {
    const std::u32string a = answer();
    tapLetters(a.substr(0, 1));
    setCoins(40);
    buy("HintMoreReveals");
    EXPECT_EQ(store().remainingReveals, 17);
    EXPECT_EQ(engine().find("DisplayRevealsText")->GetComponent<Text>()->text, "17 / 12");
    EXPECT_EQ(row().slotText(0), utf8::encode(a[0])) << "placed letters stay where they are";
    manager().CheatMoreReveals();
    EXPECT_EQ(store().remainingReveals, 22);
    EXPECT_EQ(store().currency, 0);
}

TEST_F(HintsTest, CardsShowAStruckPriceOnAGreyButtonWhenShortAndGreyWhenNoLetterCanGoButStayPressable) {
    ASSERT_TRUE(driver->tap("StoreButton"));
    setCoins(60);
    driver->step();
    auto price = [&](const char* button) { return engine().find(std::string(button) + "Price")->GetComponent<Text>(); };
    auto fill = [&](const char* button) { return engine().find(button)->GetComponent<Image>()->color; };
    auto struck = [&](const char* button) { return driver->find(std::string(button) + "Strike")->activeSelf(); };
    const Color green = Color::from255(26, 127, 75), grey = Color::from255(74, 106, 128);
    struct Case {
        const char* button;
        const char* text;
        bool shortOfCoins;
    };
    const Case cases[] = {{"HintRemoveLetter", "60", false}, {"HintLockLetter", "80", true},
                          {"HintSkipLevel", "300", true}, {"HintMoreReveals", "20", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(price(c.button)->text, c.text) << c.button;
        EXPECT_EQ(price(c.button)->color, Color::white()) << c.button;
        EXPECT_EQ(struck(c.button), c.shortOfCoins) << c.button << ": the short price is struck, not only coloured";
        EXPECT_EQ(fill(c.button), c.shortOfCoins ? grey : green) << c.button;
    }
    // Enough coins again: the line goes.
    setCoins(300);
    driver->step();
    EXPECT_FALSE(struck("HintSkipLevel"));
    EXPECT_EQ(fill("HintSkipLevel"), green);
    setCoins(60);
    driver->step();
    auto* removeCard = engine().find("CardRemoveLetter")->GetComponent<CanvasGroup>();
    EXPECT_EQ(removeCard->alpha, 1.0f);
    // An answer as long as the pool: no letter can go.
    manager().currentSelecteableChars = static_cast<int>(answer().size());
    driver->step();
    EXPECT_LT(removeCard->alpha, 1.0f);
    EXPECT_TRUE(engine().find("HintRemoveLetter")->GetComponent<Button>()->IsInteractable());
    ASSERT_TRUE(driver->tap("HintRemoveLetter"));
    EXPECT_EQ(store().currency, 60) << "nothing happens and nothing is charged";
    // Pressed while short of coins, the card still leads to the refusal.
    ASSERT_TRUE(driver->tap("HintLockLetter"));
    EXPECT_TRUE(coinsPageShown());
    EXPECT_TRUE(manager().outOfCredits);
}

TEST_F(HintsTest, InEditorModeTheCardsShowThePricesOfOne) {
    Device::setEditor(true);
    start();
    ASSERT_TRUE(driver->tap("StoreButton"));
    driver->step();
    EXPECT_EQ(engine().find("HintSkipLevelPrice")->GetComponent<Text>()->text, "1");
    setCoins(1);
    ASSERT_TRUE(driver->tap("HintSkipLevel"));
    EXPECT_EQ(store().currency, 0);
    EXPECT_TRUE(row().levelComplete);
}

TEST_F(HintsTest, DigitsBuyFromTheHintsPageOnly) {
    setCoins(200);
    driver->key("1", U'1');
    EXPECT_EQ(removed(), 0) << "the store is closed: digits do nothing";
    ASSERT_TRUE(driver->tap("StoreButton"));
    driver->key("4", U'4');
    EXPECT_EQ(store().remainingReveals, 17);
    EXPECT_FALSE(engine().find("StoreObject")->GetComponent<Canvas>()->enabled());
    manager().enableStoreCoinPanel();
    driver->key("1", U'1');
    EXPECT_EQ(removed(), 0) << "not from the coins page";
    manager().enableStoreCheatsPanel();
    driver->key("1", U'1');
    EXPECT_EQ(removed(), 1);
    EXPECT_EQ(store().currency, 200 - 20 - 60);
}

TEST_F(HintsTest, ReportsFollowTheConsentRules) {
    // Collection was started once (it stays started when consent is withdrawn), so the adapter records
    // every call it gets: what it records shows which calls were made.
    ServicesManager::instance()->InitializeServices();
    setCoins(1000);
    struct Case {
        std::function<void()> buy;
        const char* adapterEvent;
        const char* engineEvent;
        bool adapterWithoutConsent;
    };
    const Case cases[] = {
        {[&] { manager().CheatRemoveLetter(); }, "CheatRemoveLetter", "cheatRemoveLetter", false},
        {[&] { manager().CheatLockLetter(); }, "CheatLockLetter", "cheatLockLetter", true},
        {[&] { manager().CheatMoreReveals(); }, "CheatMoreReveals", "cheatMoreReveals", true},
        {[&] { manager().cheatSkipLevel(); }, "CheatSkipLevel", "cheatSkipLevel", true},
    };
    auto count = [&](const char* service, const char* name) {
        int n = 0;
        for (const auto& e : analyticsEvents(data.path())) n += e["service"] == service && e["name"] == name ? 1 : 0;
        return n;
    };
    for (bool consent : {false, true}) {
        privacyManager::Instance()->consent = consent;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.engineEvent) + (consent ? " with consent" : " without consent"));
            if (std::string(c.engineEvent) == "cheatSkipLevel" && !consent) continue;  // it ends the level: last
            const int adapterBefore = count("sdk", c.adapterEvent), engineBefore = count("engine", c.engineEvent);
            c.buy();
            EXPECT_EQ(count("sdk", c.adapterEvent), adapterBefore + (consent || c.adapterWithoutConsent ? 1 : 0));
            ASSERT_EQ(count("engine", c.engineEvent), engineBefore + (consent ? 1 : 0));
            if (!consent) continue;
            const auto events = analyticsEvents(data.path());
            auto last = std::find_if(events.rbegin(), events.rend(), [&](const auto& e) { return e["name"] == c.engineEvent; });
            EXPECT_EQ((*last)["parameters"].dump(),
                      nlohmann::ordered_json({{"combinedLevel", 101}, {"currency", store().currency}}).dump());
            auto sdkLast = std::find_if(events.rbegin(), events.rend(), [&](const auto& e) { return e["name"] == c.adapterEvent; });
            EXPECT_EQ((*sdkLast)["parameters"].dump(), nlohmann::ordered_json({{"atLevel", 101}}).dump());
        }
    }
}

TEST(HintsProgram, AScriptedPurchaseFromAFreshDataFolderIsSavedInThePreferencesAndTheLevelFile) {
    TempDir temp;
    const std::string script = temp.file("buy.txt");
    // Through the start scene, then the consent dialog of a new installation.
    writeText(script, "frames 3\ntap DeclineConsent\ntap StoreButton\ntap HintRemoveLetter\n");
    const std::string dir = temp.file("data");
    auto r = runProgram({"--headless", "--verbose", "--resources", realResources(), "--data-dir", dir, "--lang", "English",
                         "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("can remove char "), std::string::npos);
    r = runProgram({"prefs", "dump", "--data-dir", dir});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(nlohmann::json::parse(r.output)["currency"], 40) << r.output;
    r = runProgram({"save", "dump", dir + "/Data1_1English.dat"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json level = nlohmann::json::parse(r.output);
    int removed = 0;
    for (const auto& c : level["selectableChars"]) removed += c == "-" ? 1 : 0;
    EXPECT_EQ(removed, 1) << r.output;
}
