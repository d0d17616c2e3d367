// The screen reader's view of the game screen: a label in the game's language for every control a
// tap reaches, in Tab order; presses by key; what is announced as the game goes; and Back, which
// closes the top overlay as its close control does.
#include "localization/LocalizationManager.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Text.h"
#include "play/FocusNavigator.h"
#include "play/OverlayBack.h"
#include "play/ScreenReaderView.h"
#include "support/GameScreenTestSupport.h"

#include <nlohmann/json.hpp>

using namespace pw;
using namespace pw::test;

class ScreenReaderViewTest : public GameScreenTest {
protected:
    FocusNavigator& focus() { return *engine().find("Manager")->GetComponent<FocusNavigator>(); }
    // A look after the frames of an action: what it announced.
    std::vector<std::string> heard() {
        driver->step();
        return view.look(engine()).announcements;
    }
    bool heardLine(const std::string& line) {
        auto lines = heard();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string say(const std::string& key) { return LocalizationManager::localized(key); }
    std::string fill(std::string text, const std::vector<std::string>& values) {
        for (size_t i = 0; i < values.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            text.replace(text.find(mark), mark.size(), values[i]);
        }
        return text;
    }
    // Every control of the screen as it is: a label of its own in the game's language, not its
    // name, no text left unfilled.
    void expectEveryControlLabelled(const std::string& screen) {
        SCOPED_TRACE(screen);
        auto controls = ScreenReaderView::controls(engine());
        EXPECT_FALSE(controls.empty());
        for (const auto& c : controls) {
            const std::string label = ScreenReaderView::labelOf(engine(), *c.object);
            EXPECT_FALSE(label.empty()) << c.key;
            EXPECT_NE(label, c.object->name()) << c.key << " has no label of its own";
            EXPECT_EQ(label.find(LocalizationManager::kMissingText), std::string::npos) << c.key << ": " << label;
            EXPECT_EQ(label.find('{'), std::string::npos) << c.key << ": " << label;
        }
    }
    ScreenReaderView view;
};

TEST_F(ScreenReaderViewTest, EveryControlATapReachesIsLabelledOnEveryScreenInBothLanguages) {
    for (const char* language : {"English", "Norwegian"}) {
        SCOPED_TRACE(language);
        prefs->SetString("localization", language);
        start();
        ASSERT_EQ(LocalizationManager::instance()->localization, language);
        expectEveryControlLabelled("board");
        ASSERT_TRUE(driver->tap("StoreButton"));
        expectEveryControlLabelled("store's hints");
        ASSERT_TRUE(driver->tap("SelectHint"));
        expectEveryControlLabelled("store's coins");
        ASSERT_TRUE(driver->tap("StoreClose"));
        ASSERT_TRUE(driver->tap("MenuButton"));
        expectEveryControlLabelled("menu");
        ASSERT_TRUE(driver->tap("MenuLanguage"));
        expectEveryControlLabelled("language page");
        ASSERT_TRUE(driver->tap("LanguageBack"));
        ASSERT_TRUE(driver->tap("MenuGalleryButton"));
        expectEveryControlLabelled("gallery");
        ASSERT_TRUE(driver->tap("MenuClose"));
        tapLetters(answer());
        driver->step(30);
        expectEveryControlLabelled("completion panel");
    }
}

TEST_F(ScreenReaderViewTest, ControlsComeInTabOrderWithTheirPricesLettersAndSlots) {
    auto controls = ScreenReaderView::controls(engine());
    auto tab = focus().focusables();
    ASSERT_EQ(controls.size(), tab.size());
    for (size_t i = 0; i < tab.size(); ++i) EXPECT_EQ(controls[i].object, tab[i]);

    GameObject* tile = engine().find("Tile (13)");
    const std::string price = tile->GetComponentInChildren<Text>()->text;
    EXPECT_EQ(ScreenReaderView::labelOf(engine(), *tile), fill(say("ReaderTile"), {"13", price}));
    LetterHandler* letter = button(answer()[0]);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(ScreenReaderView::labelOf(engine(), *letter->gameObject()),
              fill(say("ReaderLetter"), {utf8::encode(answer()[0])}));
    tapLetters(answer().substr(0, 1));
    const std::string slots = std::to_string(row().slotCount());
    EXPECT_EQ(ScreenReaderView::labelOf(engine(), *row().letterVisuals[0].get()),
              fill(say("ReaderSlotFilled"), {"1", slots, utf8::encode(answer()[0])}));
    EXPECT_EQ(ScreenReaderView::labelOf(engine(), *row().letterVisuals[1].get()), fill(say("ReaderSlotEmpty"), {"2", slots}));
}

TEST_F(ScreenReaderViewTest, TheControlsAreGivenAgainOnlyWhenTheyChangeAndAPressByKeyActsAsATap) {
    driver->stepSeconds(1.0f);  // the letters' entrance is over
    auto first = view.look(engine());
    ASSERT_TRUE(first.controls);
    auto shown = nlohmann::json::parse(*first.controls);
    EXPECT_EQ(shown["lang"], "en");
    EXPECT_EQ(shown["overlay"], "");
    driver->step();
    EXPECT_FALSE(view.look(engine()).controls) << "nothing changed";

    LetterHandler* letter = button(answer()[0]);
    ASSERT_TRUE(view.press(engine(), letter->gameObject()->name()));
    driver->step(3);
    EXPECT_EQ(row().slotText(0), utf8::encode(answer()[0]));
    auto after = view.look(engine());
    EXPECT_TRUE(after.controls) << "the slot and the letter changed";
    EXPECT_FALSE(view.press(engine(), "NoSuchControl"));
    // A control that a tap does not reach now (under the store) takes no press.
    ASSERT_TRUE(driver->tap("StoreButton"));
    EXPECT_FALSE(view.press(engine(), "Tile (1)"));
    auto store = nlohmann::json::parse(*view.look(engine()).controls);
    EXPECT_EQ(store["overlay"], "StoreObject");
    // The store's tabs are toggles: the one of the page shown is on.
    auto pressed = [&](const nlohmann::json& shown, const std::string& key) {
        for (const auto& c : shown["controls"])
            if (c["key"] == key) return c.value("pressed", false) ? "on" : c.contains("pressed") ? "off" : "no toggle";
        return "missing";
    };
    EXPECT_STREQ(pressed(store, "SelectCredits"), "on");
    EXPECT_STREQ(pressed(store, "SelectHint"), "off");
    ASSERT_TRUE(view.press(engine(), "SelectHint"));
    driver->step(2);
    auto coins = nlohmann::json::parse(*view.look(engine()).controls);
    EXPECT_STREQ(pressed(coins, "SelectCredits"), "off");
    EXPECT_STREQ(pressed(coins, "SelectHint"), "on");
    EXPECT_STREQ(pressed(coins, "StoreClose"), "no toggle");
}

TEST_F(ScreenReaderViewTest, AnnouncesTheLevelRevealsLettersAWrongAnswerASolveAndPanels) {
    auto start = view.look(engine()).announcements;
    ASSERT_EQ(start.size(), 2u);
    EXPECT_NE(start[0].find(engine().find("CategoryDisplayText")->GetComponent<Text>()->text), std::string::npos)
        << start[0];
    EXPECT_EQ(start[1], fill(say("ReaderRevealsLeft"), {"12"}));

    ASSERT_TRUE(driver->tap("Tile (1)"));
    EXPECT_TRUE(heardLine(fill(say("ReaderRevealsLeft"), {std::to_string(store().remainingReveals)})));

    std::u32string a = answer();
    const std::string firstLetter = utf8::encode(a[0]);
    tapLetters(a.substr(0, 1));
    EXPECT_TRUE(heardLine(fill(say("ReaderLetterPlaced"), {firstLetter})));
    tapRow();
    EXPECT_TRUE(heardLine(fill(say("ReaderLetterTakenBack"), {firstLetter})));

    std::u32string reversed(a.rbegin(), a.rend());
    ASSERT_NE(reversed, a);
    tapLetters(reversed);
    EXPECT_TRUE(heardLine(say("ReaderWrongAnswer")));
    ASSERT_TRUE(driver->tap("ClearAnswer"));
    driver->step(10);
    view.look(engine());

    tapLetters(a);
    driver->step(30);
    auto solved = view.look(engine()).announcements;
    const std::string coins = "+" + std::to_string(GameGlobalManger::Instance()->creditsReward);
    EXPECT_TRUE(std::any_of(solved.begin(), solved.end(), [&](const std::string& line) {
        return line.find(say("LevelComplete")) == 0 && line.find(coins) != std::string::npos;
    })) << testing::PrintToString(solved);

    ASSERT_TRUE(driver->tap("NextLevel"));
    driver->step(5);
    view.look(engine());
    ASSERT_TRUE(driver->tap("StoreButton"));
    EXPECT_TRUE(heardLine(say("Store")));
}

TEST_F(ScreenReaderViewTest, BackClosesTheTopOverlayOneLayerAtATime) {
    EXPECT_EQ(OverlayBack::topOverlay(engine()), "");
    EXPECT_FALSE(OverlayBack::closeTop(engine())) << "nothing to close on the board";

    struct Case {
        std::vector<const char*> taps;
        std::vector<std::string> layers;  // the top overlay before each Back, from the top down
    };
    const Case cases[] = {
        {{"StoreButton"}, {"StoreObject"}},
        {{"StoreButton", "SelectHint"}, {"StoreObject"}},
        {{"MenuButton"}, {"ContentMenu"}},
        {{"MenuButton", "MenuLanguage"}, {"LanguageObject", "ContentMenu"}},
        {{"MenuButton", "MenuGalleryButton"}, {"MenuGallery", "ContentMenu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps.back());
        for (const char* tap : c.taps) ASSERT_TRUE(driver->tap(tap)) << tap;
        driver->step();
        for (const std::string& layer : c.layers) {
            EXPECT_EQ(OverlayBack::topOverlay(engine()), layer);
            EXPECT_TRUE(OverlayBack::closeTop(engine()));
            driver->step(2);
        }
        EXPECT_EQ(OverlayBack::topOverlay(engine()), "");
        EXPECT_TRUE(EventSystem::of(engine()).isHitTestable(*engine().find("MenuButton"))) << "the board takes taps again";
    }
}

TEST_F(ScreenReaderViewTest, BackFromTheLargePictureGoesToTheGalleryThenTheMenuThenTheBoard) {
    const int categoryIdx = store().currentCategoryIdx;
    tapLetters(answer());
    driver->step(30);
    manager().toggleLevelComplete();  // on to the next level
    driver->step(5);
    const std::vector<std::string> taps = {"MenuButton", "MenuGalleryButton",
                                           "GalleryCategory (" + std::to_string(categoryIdx) + ")", "GalleryThumb (1)"};
    for (const std::string& tap : taps) {
        ASSERT_TRUE(driver->tap(tap)) << tap;
        driver->step(5);
    }
    for (const char* layer : {"GalleryPicture", "MenuGallery", "ContentMenu"}) {
        EXPECT_EQ(OverlayBack::topOverlay(engine()), layer);
        EXPECT_TRUE(OverlayBack::closeTop(engine()));
        driver->step(2);
    }
    EXPECT_EQ(OverlayBack::topOverlay(engine()), "");
}

class ScreenReaderViewFirstStartTest : public ScreenReaderViewTest {
protected:
    ScreenReaderViewFirstStartTest() { answeredConsent = false; }
};

TEST_F(ScreenReaderViewFirstStartTest, BackKeepsThePrivacyQuestionAndItIsAnnouncedAndLabelled) {
    driver->step(2);
    ASSERT_EQ(OverlayBack::topOverlay(engine()), "PrivacyDialog");
    auto lines = view.look(engine()).announcements;
    EXPECT_NE(std::find(lines.begin(), lines.end(), say("PrivacyTitle")), lines.end()) << testing::PrintToString(lines);
    expectEveryControlLabelled("privacy dialog");
    EXPECT_FALSE(OverlayBack::closeTop(engine()));
    driver->step(2);
    EXPECT_EQ(OverlayBack::topOverlay(engine()), "PrivacyDialog") << "an answer is needed";
}
