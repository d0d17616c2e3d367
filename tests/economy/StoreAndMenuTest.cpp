// The store and menu overlays on the real game screen: opening, closing, pages, tab colours, the
// advert button, Escape and the language change from the menu.
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/GameScreenTestSupport.h"

using namespace pw;
using namespace pw::test;

namespace {

class StoreAndMenuTest : public GameScreenTest {
protected:
    bool canvasOn(const char* name) { return driver->find(name)->GetComponent<Canvas>()->enabled(); }
    bool active(const char* name) { return driver->find(name)->activeSelf(); }
    Color tab(const char* name) { return engine().find(name)->GetComponent<Image>()->color; }
    GameObject* scrollerContent() { return engine().find("ShopContentScroller")->GetComponent<ScrollRect>()->content; }
};

} // namespace

TEST_F(StoreAndMenuTest, TheStoreOpensOnEitherPageAndTheTabOfThePageShownIsTheBrightOne) {
    const Color on = manager().enableddShopTabColor, off = manager().disabledShopTabColor;
    EXPECT_EQ(on, Color::from255(27, 111, 153));
    EXPECT_EQ(off, Color::from255(68, 114, 135));
    EXPECT_FALSE(canvasOn("StoreObject"));
    EXPECT_EQ(manager().cheatCanvas, engine().find("StoreObject"));
    EXPECT_EQ(manager().ContentHintsTab, engine().find("SelectCredits"));
    EXPECT_EQ(manager().ContentCoinsTab, engine().find("SelectHint"));
    EXPECT_EQ(tab("SelectCredits"), on) << "the scene opens on the hints page";
    EXPECT_EQ(tab("SelectHint"), off);

    struct Step {
        const char* tap;
        bool hints;  // the hints page is the one shown
    };
    // The store button, then each tab (SelectHint is the coins tab), then the hints tab again.
    const Step steps[] = {{"StoreButton", true}, {"SelectHint", false}, {"SelectCredits", true}, {"SelectHint", false}};
    for (const Step& s : steps) {
        ASSERT_TRUE(driver->tap(s.tap)) << s.tap;
        EXPECT_TRUE(canvasOn("StoreObject")) << s.tap;
        EXPECT_EQ(active("ContentHints"), s.hints) << s.tap;
        EXPECT_EQ(active("ContentCoins"), !s.hints) << s.tap;
        EXPECT_EQ(scrollerContent(), engine().find(s.hints ? "ContentHints" : "ContentCoins")) << s.tap;
        EXPECT_EQ(tab("SelectCredits"), s.hints ? on : off) << s.tap;
        EXPECT_EQ(tab("SelectHint"), s.hints ? off : on) << s.tap;
        // Not by colour alone: the tab of the page shown carries the check mark.
        EXPECT_EQ(driver->find("SelectCreditsChosen")->activeSelf(), s.hints) << s.tap;
        EXPECT_EQ(driver->find("SelectHintChosen")->activeSelf(), !s.hints) << s.tap;
    }
    ASSERT_TRUE(driver->tap("StoreClose"));
    EXPECT_FALSE(canvasOn("StoreObject"));
    EXPECT_FALSE(active("ContentHints")) << "the page shown last stays chosen while the store is hidden";
    // The coin counter opens the coins page; a tap beside the panel closes the store.
    ASSERT_TRUE(driver->tap("displayCurrency"));
    EXPECT_TRUE(canvasOn("StoreObject"));
    EXPECT_TRUE(active("ContentCoins"));
    // The board's controls lie under the dim: a tap there closes the store and opens nothing else.
    EXPECT_FALSE(driver->tap("StoreButton")) << "covered";
    Vector2 at = centre(driver->find("StoreButton"));
    driver->press(at);
    driver->step();
    driver->release(at);
    driver->step();
    EXPECT_FALSE(canvasOn("StoreObject"));
}

TEST_F(StoreAndMenuTest, ToggleFollowsStoreShowAloneAndEnableOrDisableLeaveItAlone) {
    manager().enableStorePanel();
    EXPECT_TRUE(canvasOn("StoreObject"));
    EXPECT_FALSE(manager().storeShow);
    manager().toggleStorePanel();
    EXPECT_TRUE(manager().storeShow);
    EXPECT_TRUE(canvasOn("StoreObject")) << "the store stays shown";
    manager().toggleStorePanel();
    EXPECT_FALSE(manager().storeShow);
    EXPECT_FALSE(canvasOn("StoreObject"));
    manager().toggleStorePanel();
    manager().disableStorePanel();
    EXPECT_TRUE(manager().storeShow);
    EXPECT_FALSE(canvasOn("StoreObject"));
}

TEST_F(StoreAndMenuTest, TheAdvertButtonFollowsTheRewardedVideoWhenTheCoinsPageOpens) {
    auto* button = driver->find("DisplayAdButton")->GetComponent<Button>();
    EXPECT_FALSE(button->interactable) << "no video is loaded at the start";
    button->interactable = true;
    manager().updateInteractableStatusStore();
    EXPECT_TRUE(button->interactable) << "the hints page is active: the button is not found and keeps its state";
    ASSERT_TRUE(driver->tap("StoreButton"));
    ASSERT_TRUE(driver->tap("SelectHint"));
    EXPECT_FALSE(button->interactable) << "no rewarded video is loaded";
    // With the coins page chosen, the update reaches the button even while the store is hidden.
    manager().disableStorePanel();
    button->interactable = true;
    manager().updateInteractableStatusStore();
    EXPECT_FALSE(button->interactable);
}

TEST_F(StoreAndMenuTest, TheMenuSwitchesPagesAndClosesKeepingThePage) {
    EXPECT_FALSE(canvasOn("ContentMenu"));
    EXPECT_EQ(driver->find("MenuObject")->GetComponent<Canvas>(), nullptr) << "the canvas is the menu panel's";
    ASSERT_TRUE(driver->tap("MenuButton"));
    EXPECT_TRUE(canvasOn("ContentMenu"));
    EXPECT_TRUE(active("MenuObject"));
    EXPECT_FALSE(active("LanguageObject"));
    ASSERT_TRUE(driver->tap("MenuLanguage"));
    EXPECT_TRUE(canvasOn("ContentMenu"));
    EXPECT_FALSE(active("MenuObject"));
    EXPECT_TRUE(active("LanguageObject"));
    ASSERT_TRUE(driver->tap("LanguageBack"));
    EXPECT_TRUE(active("MenuObject"));
    EXPECT_FALSE(active("LanguageObject"));
    ASSERT_TRUE(driver->tap("MenuLanguage"));
    ASSERT_TRUE(driver->tap("MenuClose"));
    EXPECT_FALSE(canvasOn("ContentMenu"));
    EXPECT_TRUE(active("LanguageObject")) << "closing keeps the page";
    ASSERT_TRUE(driver->tap("MenuButton"));
    EXPECT_TRUE(active("MenuObject")) << "the menu button opens the main page";
}

TEST_F(StoreAndMenuTest, EscapeClosesTheOpenOverlayAndOverlaysKeepTypingOffTheBoard) {
    ASSERT_TRUE(driver->tap("StoreButton"));
    std::u32string a = answer();
    driver->key(utf8::encode(a[0]), a[0]);
    EXPECT_EQ(row().slotText(0), "") << "letters typed over the store do not reach the board";
    driver->key("Escape");
    EXPECT_FALSE(canvasOn("StoreObject"));
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->key(utf8::encode(a[0]), a[0]);
    EXPECT_EQ(row().slotText(0), "");
    driver->key("Escape");
    EXPECT_FALSE(canvasOn("ContentMenu"));
    driver->key(utf8::encode(a[0]), a[0]);
    EXPECT_EQ(row().slotText(0), utf8::encode(a[0]));
}

TEST_F(StoreAndMenuTest, ChangingTheLanguageRestartsTheGameAndEachLanguageKeepsItsProgress) {
    EXPECT_EQ(LocalizationManager::instance()->localization, "English");
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(driver->tap("NextLevel"));
    ASSERT_EQ(manager().correctWord, "CAR");
    ASSERT_TRUE(driver->tap("Tile (1)"));  // the English level in progress has an opened tile
    const int coins = store().currency;

    auto chooseLanguage = [&](const char* button) {
        ASSERT_TRUE(driver->tap("MenuButton"));
        ASSERT_TRUE(driver->tap("MenuLanguage"));
        ASSERT_TRUE(driver->tap(button));
        driver->step(4);  // through the start scene back to the game
        ASSERT_EQ(engine().sceneName(), "Game");
    };
    chooseLanguage("LanguageEnglish");
    EXPECT_FALSE(logged("setting new language!")) << "the current language changes nothing";
    EXPECT_FALSE(canvasOn("ContentMenu")) << "but closes the menu";

    chooseLanguage("LanguageNorwegian");
    EXPECT_TRUE(logged("setting new language!"));
    EXPECT_EQ(prefs->GetString("localization"), "Norwegian");
    EXPECT_EQ(LocalizationManager::instance()->localization, "Norwegian");
    EXPECT_EQ(store().currentLevelIdx, 0) << "Norwegian has no progress yet";
    EXPECT_EQ(manager().correctWord, "EPLE");
    EXPECT_EQ(store().currency, coins) << "coins are shared";
    EXPECT_EQ(engine().find("MenuButtonTitle")->GetComponent<Text>()->text, "Meny");

    chooseLanguage("LanguageEnglish");
    EXPECT_EQ(LocalizationManager::instance()->localization, "English");
    EXPECT_EQ(store().currentLevelIdx, 1);
    EXPECT_EQ(manager().correctWord, "CAR");
    EXPECT_EQ(store().openedButtons[0], "Tile (1)") << "the English level resumes where it was left";
}

TEST_F(StoreAndMenuTest, TheLanguagePageAndThePrivacyDialogMarkTheChoiceInForce) {
    struct Case {
        const char* language;
        int consent;
        const char* languageMarked;
        const char* answerMarked;
    };
    const Case cases[] = {{"English", 0, "LanguageEnglish", "DeclineConsent"},
                          {"Norwegian", 1, "LanguageNorwegian", "AcceptConsent"}};
    auto marked = [&](const std::string& entry) {
        GameObject* mark = driver->find(entry + "Chosen");
        EXPECT_NE(mark, nullptr) << entry << " has no mark";
        return mark && mark->activeInHierarchy();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        prefs->SetString("localization", c.language);
        prefs->SetInt("privacyConsent", c.consent);
        start();
        ASSERT_TRUE(driver->tap("MenuButton"));
        ASSERT_TRUE(driver->tap("MenuLanguage"));
        for (const char* entry : {"LanguageEnglish", "LanguageNorwegian"})
            EXPECT_EQ(marked(entry), std::string(entry) == c.languageMarked) << entry;
        ASSERT_TRUE(driver->tap("LanguageBack"));
        ASSERT_TRUE(driver->tap("MenuPrivacy"));
        driver->step();
        for (const char* answer : {"AcceptConsent", "DeclineConsent"})
            EXPECT_EQ(marked(answer), std::string(answer) == c.answerMarked) << answer;
    }
}
