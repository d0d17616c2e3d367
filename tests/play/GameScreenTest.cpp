// Playing levels on the real game screen: taps, drags, take-backs, tiles, completion, restarts.
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/SliderDrag.h"
#include "state/LevelData.h"
#include "support/GameScreenTestSupport.h"

#include <filesystem>
#include <limits>

using namespace pw;
using namespace pw::test;

TEST_F(GameScreenTest, SolvingByTapsOpensTheCompletionPanelAndNextPaysTheCoins) {
    EXPECT_EQ(manager().correctWord, "APPLE") << "a fresh start is at category 1, level 1";
    EXPECT_EQ(store().currency, 100);
    tapLetters(answer());
    EXPECT_TRUE(row().levelComplete);
    EXPECT_TRUE(manager().currentLevelComplete);
    driver->step();
    EXPECT_TRUE(manager().levelCompleteShow);
    EXPECT_TRUE(driver->find("LevelCompleteCanvas")->GetComponent<Canvas>()->enabled());
    EXPECT_EQ(engine().find("LevelCompleteRewards")->GetComponent<Text>()->text, "Coins +5\nBonus +17");
    EXPECT_EQ(store().currency, 100) << "coins are paid when the player moves on";
    EXPECT_EQ(playedCount("levelcomplete"), 1);
    driver->stepSeconds(1.5f);
    EXPECT_TRUE(manager().imageRevealed) << "the remaining tiles pop open after a win";
    for (const ObjectHandle& t : hider().objectToDisableCopy) EXPECT_NE(t.get(), nullptr);

    ASSERT_TRUE(driver->tap("NextLevel"));
    EXPECT_FALSE(manager().levelCompleteShow);
    EXPECT_FALSE(driver->find("LevelCompleteCanvas")->GetComponent<Canvas>()->enabled());
    EXPECT_EQ(store().currency, 105);
    EXPECT_EQ(store().currentLevelIdx, 1);
    EXPECT_EQ(manager().correctWord, "CAR") << "position 1 of the default list is 201";
    EXPECT_FALSE(row().levelComplete);
    EXPECT_EQ(engine().find("displayLevel")->GetComponent<Text>()->text, "Level\n2");
}

TEST_F(GameScreenTest, CoinsAtTheIntLimitStayThereThroughTheRewardAndItsCountUp) {
    constexpr int kMax = std::numeric_limits<int>::max();
    store().currency = kMax - 1;
    store().Save();
    manager().updateCurrencyText();
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(manager().levelCompleteShow);
    driver->stepSeconds(2.0f);  // every coin of the reward has landed
    auto* counter = engine().find("DisplayCurrencyText")->GetComponent<Text>();
    EXPECT_EQ(counter->text, std::to_string(kMax)) << "the count-up stops at the limit";
    ASSERT_TRUE(driver->tap("NextLevel"));
    EXPECT_EQ(store().currency, kMax);
    start();
    EXPECT_EQ(store().currency, kMax) << "the stored balance reads back at the limit";
}

TEST_F(GameScreenTest, LettersInTheWrongOrderFillTheRowWithoutSolvingIt) {
    std::u32string a = answer();
    std::u32string reversed(a.rbegin(), a.rend());
    ASSERT_NE(reversed, a);
    tapLetters(reversed);
    EXPECT_FALSE(row().levelComplete);
    // The row is full: another free letter does not go in.
    for (auto* b : engine().FindObjectsOfType<LetterHandler>())
        if (b->isFree()) {
            ASSERT_TRUE(driver->tap(b->gameObject()->name()));
            EXPECT_FALSE(b->isUsed);
            break;
        }
    // Taking everything back by tapping the row returns the buttons.
    for (size_t i = 0; i < a.size(); ++i) tapRow();
    driver->step();
    for (int i = 0; i < row().slotCount(); ++i) EXPECT_EQ(row().slotText(i), "");
    EXPECT_EQ(playedCount("erase"), static_cast<int>(a.size()));
    tapLetters(a);
    EXPECT_TRUE(row().levelComplete);
}

TEST_F(GameScreenTest, SolvingByDragsPutsLettersIntoTheSlotsTheyAreDroppedOn) {
    std::u32string a = answer();
    // Drop the letters right to left, each onto its own slot.
    for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) {
        LetterHandler* b = button(a[static_cast<size_t>(i)]);
        ASSERT_NE(b, nullptr);
        Vector3 home = b->gameObject()->position();
        dragTo(b, centre(row().letterVisuals[static_cast<size_t>(i)].get()));
        EXPECT_TRUE(b->isUsed) << i;
        EXPECT_EQ(b->gameObject()->position(), home) << "the button goes home after the drop";
        EXPECT_EQ(row().slotText(i), utf8::encode(a[static_cast<size_t>(i)]));
    }
    EXPECT_TRUE(row().levelComplete);
}

TEST_F(GameScreenTest, ShortDragsAreTapsAndDropsElsewhereOnlySendTheButtonHome) {
    LetterHandler* b = button(answer()[1]);
    Vector3 home = b->gameObject()->position();
    Vector2 c = centre(b->gameObject());
    // Far away from any slot: the button follows, then returns; nothing is placed.
    dragTo(b, c + Vector2{0, -150});
    EXPECT_FALSE(b->isUsed);
    EXPECT_EQ(b->gameObject()->position(), home);
    EXPECT_EQ(row().slotText(0), "");
    // Onto the row's panel but not a slot: the letter goes to slot 0.
    dragTo(b, rowEdge());
    EXPECT_TRUE(b->isUsed);
    EXPECT_EQ(row().slotText(0), utf8::encode(answer()[1]));
}

TEST_F(GameScreenTest, TakeBacksSkipLockedLetters) {
    // Lock the first answer letter as the lock hint does, then set the level up again.
    store().lockedInChars[0] = true;
    store().Save();
    row().ResetDisplayed();
    manager().loadLevel();
    driver->step();
    std::u32string a = answer();
    EXPECT_EQ(row().slotText(0), utf8::encode(a[0]));
    tapLetters(a.substr(1, 1));
    tapRow();  // takes back the free letter in slot 1
    EXPECT_EQ(row().slotText(1), "");
    tapRow();  // only the locked letter is left: nothing happens
    EXPECT_EQ(row().slotText(0), utf8::encode(a[0]));
}

TEST_F(GameScreenTest, TilesCostByRingAndAFailedPaymentFlashesOnceWithOneErrorSound) {
    // Position 0 of the list: the intro prices.
    EXPECT_EQ(engine().find("Tile (13)")->GetChild(0)->GetComponent<Text>()->text, "3");
    EXPECT_EQ(engine().find("Tile (7)")->GetChild(0)->GetComponent<Text>()->text, "3");
    EXPECT_EQ(engine().find("Tile (25)")->GetChild(0)->GetComponent<Text>()->text, "2");
    for (const char* t : {"Tile (1)", "Tile (5)", "Tile (21)", "Tile (25)", "Tile (2)", "Tile (3)"})
        ASSERT_TRUE(driver->tap(t));
    EXPECT_EQ(store().remainingReveals, 0);
    EXPECT_EQ(playedCount("pop"), 6);
    EXPECT_EQ(engine().find("DisplayRevealsText")->GetComponent<Text>()->text, "0 / 12");
    Color original = manager().displayRevealsButtonOriginalColor;
    ASSERT_TRUE(driver->tap("Tile (4)"));
    EXPECT_EQ(playedCount("error"), 1);
    EXPECT_NE(engine().find("displayReveals")->GetComponent<Image>()->color, original);
    ASSERT_TRUE(driver->tap("Tile (6)"));  // while the flash runs: no second sound
    driver->step(21);
    EXPECT_FALSE(manager().outOfReveals);
    EXPECT_EQ(engine().find("displayReveals")->GetComponent<Image>()->color, original);
    EXPECT_EQ(playedCount("error"), 1);
    EXPECT_EQ(store().openedButtons[0], "Tile (1)");
    EXPECT_EQ(store().openedButtons[6], "");
    driver->stepSeconds(0.5f);
    EXPECT_EQ(engine().find("Tile (1)")->localScale().x, 0.0f) << "an opened tile shrinks away";
}

TEST_F(GameScreenTest, ARestartRestoresThePoolLocksAndOpenTiles) {
    ASSERT_TRUE(driver->tap("Tile (7)"));
    ASSERT_TRUE(driver->tap("Tile (3)"));
    store().lockedInChars[1] = true;
    store().Save();
    std::vector<char32_t> pool = store().selectableChars;
    std::vector<std::u32string> labels;
    for (auto* b : engine().FindObjectsOfType<LetterHandler>()) labels.push_back(std::u32string(1, b->letter));

    start();  // a new engine on the same data directory, as after quitting
    EXPECT_EQ(store().selectableChars, pool);
    EXPECT_EQ(store().remainingReveals, 12 - 3 - 2);
    EXPECT_EQ(store().openedButtons[0], "Tile (7)");
    EXPECT_EQ(store().openedButtons[1], "Tile (3)");
    driver->stepSeconds(0.5f);
    EXPECT_EQ(engine().find("Tile (7)")->localScale().x, 0.0f);
    EXPECT_EQ(engine().find("Tile (1)")->localScale().x, 1.0f);
    EXPECT_EQ(row().slotText(1), utf8::encode(answer()[1])) << "the lock is shown again";
    auto buttons = engine().FindObjectsOfType<LetterHandler>();
    int locked = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->letterIsLocked) ++locked;
        else EXPECT_EQ(std::u32string(1, buttons[i]->letter), labels[i]) << i;
    }
    EXPECT_EQ(locked, 1);
}

TEST_F(GameScreenTest, AMissingAnswerTextOrPictureKeepsTheLevelsSavedState) {
    ASSERT_TRUE(driver->tap("Tile (7)"));
    ASSERT_TRUE(driver->tap("Tile (3)"));
    const std::vector<char32_t> pool = store().selectableChars;
    const std::string file = levelFile(1, 1, "English");
    const std::string saved = readText(file);
    ASSERT_FALSE(saved.empty());

    // The localization file loses the answer's key, then is not JSON at all; the picture goes.
    TempDir noKey, notJson, noPicture;
    linkResources(noKey.path(), {"Localizations/English.json"});
    nlohmann::json strings = nlohmann::json::parse(readText(realResources() + "/Localizations/English.json"));
    strings.erase("APPLE");
    writeText(noKey.file("Localizations/English.json"), strings.dump());
    linkResources(notJson.path(), {"Localizations/English.json"});
    writeText(notJson.file("Localizations/English.json"), "{\"APPLE\": ");
    linkResources(noPicture.path(), {"Levels/1_Frukt og grønt/1_APPLE.png"});
    for (const TempDir* broken : {&noKey, &notJson, &noPicture, &noKey}) {
        SCOPED_TRACE(broken->path());
        resources = broken->path();
        start();
        EXPECT_EQ(manager().correctWord, "MISSINGTEXT");
        EXPECT_TRUE(driver->log().contains("keeping its saved state as it is"));
        EXPECT_EQ(store().currentLevelIdx, 0);
        EXPECT_EQ(readText(file), saved) << "the level's save file is kept as it was";
    }

    resources = realResources();
    start();
    EXPECT_EQ(manager().correctWord, "APPLE");
    EXPECT_EQ(store().selectableChars, pool);
    EXPECT_EQ(store().openedButtons[0], "Tile (7)");
    EXPECT_EQ(store().openedButtons[1], "Tile (3)");
}

TEST_F(GameScreenTest, ALevelWithoutAPictureDoesNotTakeThePreviousLevelsAnswer) {
    TempDir noCar;
    linkResources(noCar.path(), {"Levels/2_Transport/1_CAR.png"});
    resources = noCar.path();
    start();
    EXPECT_EQ(manager().correctWord, "APPLE");
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(driver->tap("NextLevel"));
    EXPECT_EQ(store().combinedLevel, 201);
    EXPECT_TRUE(driver->log().contains("no picture for level 1 in 2_Transport"));
    EXPECT_EQ(manager().correctWord, "MISSINGTEXT");
    EXPECT_EQ(engine().find("ImageToGuess")->GetComponent<Image>()->sprite, nullptr);
}

TEST_F(GameScreenTest, AnAnswerTooLongForThePoolIsSkipped) {
    LocalizationManager::instance()->localizedText["APPLE"] = "ABCDEFGHIJKLMNO";
    store().DeleteLevel();
    manager().loadLevel();
    EXPECT_TRUE(driver->log().contains("invalid level! ABCDEFGHIJKLMNO length 15"));
    EXPECT_EQ(store().currentLevelIdx, 1);
    EXPECT_EQ(manager().correctWord, "CAR");
}

TEST_F(GameScreenTest, SeveralInvalidLevelsInARowAreEachSkippedAndLoggedInListOrder) {
    // Positions 0 to 2 of the default list: 101, 201 and 301.
    const std::pair<const char*, const char*> tooLong[] = {
        {"APPLE", "ABCDEFGHIJKLMNO"}, {"CAR", "ABCDEFGHIJKLMNOPQ"}, {"DOG", "ABCDEFGHIJKLMNOP"}};
    for (const auto& [key, answer] : tooLong) LocalizationManager::instance()->localizedText[key] = answer;
    store().DeleteLevel();
    const size_t before = driver->log().lines().size();
    manager().loadLevel();
    std::vector<std::string> skips;
    const auto& lines = driver->log().lines();
    for (size_t i = before; i < lines.size(); ++i)
        if (lines[i].text.starts_with("invalid level!")) skips.push_back(lines[i].text);
    EXPECT_EQ(skips, (std::vector<std::string>{"invalid level! ABCDEFGHIJKLMNO length 15",
                                               "invalid level! ABCDEFGHIJKLMNOPQ length 17",
                                               "invalid level! ABCDEFGHIJKLMNOP length 16"}));
    EXPECT_EQ(store().currentLevelIdx, 3);
    EXPECT_EQ(store().combinedLevel, 401);
    EXPECT_EQ(manager().correctWord, "PIZZA");
    EXPECT_FALSE(driver->log().contains("no playable level")) << "three skips are far from the list's length";
    EXPECT_EQ(engine().find("displayLevel")->GetComponent<Text>()->text, "Level\n4") << "the HUD shows the level set up";
}

TEST_F(GameScreenTest, AnUnsolvableSavedPoolIsRebuiltOnceThenTheLevelIsSkipped) {
    auto spoil = [&] {
        store().selectableChars.assign(14, U'X');
        store().Save();
        row().ResetDisplayed();
        manager().loadLevel();
    };
    spoil();
    EXPECT_TRUE(driver->log().contains("retrying unsolvable level! APPLE"));
    EXPECT_EQ(manager().correctWord, "APPLE");
    EXPECT_NE(store().selectableChars[0], U'X') << "a new pool was built for the same level";
    spoil();
    EXPECT_TRUE(driver->log().contains("skippping unsolvable level! APPLE"));
    EXPECT_EQ(manager().correctWord, "CAR");
}

TEST_F(GameScreenTest, LogLinesThatNameTheAnswerOfTheLevelInPlayAreSpoilers) {
    // A level set up, a letter removed by the hint (its check spells the answer), an unsolvable
    // saved pool retried: each names the answer while the level is played.
    store().currency = 100;
    manager().CheatRemoveLetter();
    store().selectableChars.assign(14, U'Z');
    store().Save();
    row().ResetDisplayed();
    manager().loadLevel();
    ASSERT_TRUE(driver->log().contains("retrying unsolvable level! APPLE"));
    int answerLines = 0;
    for (const LogLine& line : driver->log().lines()) {
        if (line.text.find("APPLE") == std::string::npos && line.text.find("found match") == std::string::npos) continue;
        ++answerLines;
        EXPECT_EQ(line.severity, LogSeverity::Spoiler) << line.text;
    }
    EXPECT_GE(answerLines, 3);
}

TEST_F(GameScreenTest, KeyboardTypesLettersTakesBackAndMovesOn) {
    std::u32string a = answer();
    driver->key(utf8::encode(a[0]), static_cast<char32_t>(a[0] + 32));  // lower case works too
    EXPECT_EQ(row().slotText(0), utf8::encode(a[0]));
    driver->key("Backspace");
    EXPECT_EQ(row().slotText(0), "");
    for (char32_t c : a) driver->key(utf8::encode(c), c);
    driver->step();
    EXPECT_TRUE(manager().levelCompleteShow);
    driver->key("Return");
    EXPECT_EQ(store().currentLevelIdx, 1);
}

TEST_F(GameScreenTest, APointerLeftOnASlotWhileTheNextLevelReplacesTheRowMovesOn) {
    // Mouse and keyboard together: a letter taken back by a tap on its slot, the word finished by
    // typing, Enter on the completion panel; the slot under the pointer is gone with the old row.
    std::u32string a = answer();
    driver->key(utf8::encode(a[0]), a[0]);
    ASSERT_TRUE(driver->tap("AnswerSlot"));
    EXPECT_EQ(row().slotText(0), "");
    const Vector2 onSlot = centre(EventSystem::of(engine()).findPressable("AnswerSlot"));
    for (char32_t c : a) driver->key(utf8::encode(c), c);
    driver->step();
    ASSERT_TRUE(manager().levelCompleteShow);
    driver->key("Return");
    driver->step();
    ASSERT_EQ(store().currentLevelIdx, 1);

    // The mouse moves over the new row and on to a letter; the game goes on.
    driver->move(onSlot + Vector2{4, 0});
    driver->step();
    driver->move(rowEdge());
    driver->step();
    std::u32string next = answer();
    tapLetters(next.substr(0, 1));
    EXPECT_EQ(row().slotText(0), utf8::encode(next[0]));
}

TEST_F(GameScreenTest, RevealsCounterShowsTheFractionAndTheGaugeColour) {
    struct Case {
        int reveals;
        const char* label;
        const char* picture;
        float fill;
    };
    const Case cases[] = {{12, "12 / 12", "UI_Fill_Green", 1.0f},
                          {5, "5 / 12", "UI_Fill_Green", 5.0f / 12.0f},
                          {4, "4 / 12", "UI_Fill_Orange", 4.0f / 12.0f},
                          {0, "0 / 12", "UI_Fill_Orange", 0.0f},
                          {17, "17 / 12", "UI_Fill_Green", 17.0f / 12.0f}};
    for (const auto& c : cases) {
        store().remainingReveals = c.reveals;
        manager().updateCurrentReveals();
        EXPECT_EQ(engine().find("DisplayRevealsText")->GetComponent<Text>()->text, c.label);
        auto* bar = engine().find("RevealsFill")->GetComponent<Image>();
        ASSERT_NE(bar->sprite, nullptr);
        EXPECT_EQ(bar->sprite->name, c.picture) << c.reveals;
        EXPECT_FLOAT_EQ(bar->fillAmount, c.fill);
    }
    // The category panel is as wide as its label plus 150.
    auto* label = engine().find("CategoryDisplayText")->GetComponent<Text>();
    EXPECT_EQ(label->text, "Fruit and Vegetables");
    EXPECT_FLOAT_EQ(engine().find("CategoryDisplay")->sizeDelta.x, label->preferredWidth() + 150.0f);
}

TEST_F(GameScreenTest, BothWarningsAtOnceFlashBothCountersWithOneErrorSoundAtVolume07) {
    manager().outOfReveals = true;
    manager().outOfCredits = true;
    driver->step();
    EXPECT_EQ(playedCount("error"), 1);
    for (auto& [file, volume] : driver->audio().played) EXPECT_FLOAT_EQ(volume, 0.7f) << file;
    EXPECT_NE(engine().find("displayCurrency")->GetComponent<Image>()->color, manager().displayCreditsButtonOriginalColor);
    driver->step(20);
    EXPECT_FALSE(manager().outOfReveals);
    EXPECT_FALSE(manager().outOfCredits);
    EXPECT_EQ(engine().find("displayCurrency")->GetComponent<Image>()->color, manager().displayCreditsButtonOriginalColor);
    EXPECT_EQ(playedCount("error"), 1);
}

TEST_F(GameScreenTest, WhenNoLevelOfTheListIsPlayableTheSkippingStops) {
    for (auto& [key, value] : LocalizationManager::instance()->localizedText)
        if (key != "PossibleCharsToDraw") value = "FIFTEEN LETTERS";
    store().DeleteLevel();
    manager().loadLevel();
    EXPECT_TRUE(driver->log().contains("no playable level in the whole level list; showing the level as it is"));
    driver->step(3);  // and the screen goes on running
}

TEST_F(GameScreenTest, LettingGoOfTheVolumeSliderStoresItsValue) {
    GameObject* canvas = engine().find("Canvas");
    GameObject* slider = engine().createObject("VolumeSlider", canvas);
    slider->sizeDelta = {300, 40};
    slider->AddComponent<Image>();
    auto* s = slider->AddComponent<Slider>();
    slider->AddComponent<SliderDrag>();
    driver->step();
    Vector3 corners[4];
    slider->worldCorners(corners);
    Vector2 quarter{corners[0].x + (corners[2].x - corners[0].x) * 0.25f, (corners[0].y + corners[1].y) * 0.5f};
    driver->press(quarter);
    driver->step();
    EXPECT_NEAR(s->value(), 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(store().masterVolume, 0.75f) << "nothing is stored while the slider is held";
    driver->release(quarter);
    driver->step();
    EXPECT_NEAR(store().masterVolume, 0.25f, 0.01f);
    EXPECT_NEAR(prefs->GetFloat("masterVolume"), 0.25f, 0.01f);
}

TEST_F(GameScreenTest, ScreenFittingWidensOrNarrowsTheListedElementsByOneScale) {
    struct Case {
        int width, height;
        float scale;
    };
    // The fitting as it runs in every layout of the game screen: on the authored sizes, before the
    // board's own layout sizes the letters' panel and grid for the screen.
    auto fitAuthored = [&] {
        manager().restoreAuthoredLayout();
        manager().ScaleUI();
    };
    const Case cases[] = {{1080, 1920, 1.0000002f}, {1080, 2340, 0.8205130f}, {1536, 2048, 1.3333336f}};
    for (const auto& c : cases) {
        start(c.width, c.height);
        EXPECT_NEAR(driver->find("NextLevel")->sizeDelta.x, 260.0f * c.scale, 1e-3) << "as the start left it";
        fitAuthored();
        EXPECT_NEAR(engine().find("GameCanvas")->sizeDelta.x, 526.0f * c.scale, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(engine().find("PlayerInput")->sizeDelta.x, 446.0f * c.scale, 1e-3);
        EXPECT_NEAR(driver->find("NextLevel")->sizeDelta.x, 260.0f * c.scale, 1e-3);
        EXPECT_NEAR(Manager::uiHeigth * Manager::uiWidth, 1.0f, 1e-5) << "each other's reciprocal";
    }
    // The letters' grid is rescaled only when seven cells no longer fit its width.
    auto* grid = engine().find("PanelInputBackgroundPanel")->GetComponent<GridLayoutGroup>();
    EXPECT_FLOAT_EQ(grid->cellSize.x, 57.0f);
    start(1080, 2340);
    fitAuthored();
    grid = engine().find("PanelInputBackgroundPanel")->GetComponent<GridLayoutGroup>();
    EXPECT_NEAR(grid->cellSize.x, 57.0f * 0.8205130f, 1e-3);
    EXPECT_NEAR(grid->spacing.x, 5.5f * 0.8205130f, 1e-3);
    EXPECT_NEAR(Manager::uiHeigth, 0.8205128f, 1e-6);
    EXPECT_NEAR(Manager::uiWidth, 1.21875f, 1e-6);
    EXPECT_TRUE(driver->log().contains("old ratio1.7777781 new ratio 2.1666667 scale 0.82051295"));
}

TEST_F(GameScreenTest, PointerPositionsConvertToLayoutUnitsByTheScreenHeight) {
    start(1080, 1920);
    Vector3 v = manager().UnscaleEventDelta({540, 960, 0});
    EXPECT_FLOAT_EQ(v.x, 244.6875f);
    EXPECT_FLOAT_EQ(v.y, 435.0f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
}

TEST_F(GameScreenTest, ALevelSolvedBeforeAQuitStaysSolvedAndPaysItsRewardsOnce) {
    ASSERT_TRUE(driver->tap("Tile (1)"));  // 10 reveals left: a bonus of 15
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(manager().levelCompleteShow);
    EXPECT_EQ(store().bonusCurrency, 15);
    EXPECT_EQ(prefs->GetInt("EnglishrewardsBookedLevel"), 101) << "stored with the bonus it booked";

    // Quit on the completion panel, then start again, twice.
    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE(restart);
        start();
        EXPECT_EQ(store().currentLevelIdx, 1) << "the game is past the solved level";
        EXPECT_EQ(manager().correctWord, "CAR");
        EXPECT_EQ(store().currency, 105) << "the coins are paid once";
        EXPECT_EQ(store().bonusCurrency, 15) << "the bonus is booked once";
        EXPECT_FALSE(prefs->HasKey("EnglishrewardsBookedLevel"));
        EXPECT_FALSE(std::filesystem::exists(levelFile(1, 1, "English")));
    }

    // The usual way on: the next level's win and its advance pay as always.
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(driver->tap("NextLevel"));
    EXPECT_EQ(store().currency, 110);
    EXPECT_EQ(store().bonusCurrency, 15 + 17);
    EXPECT_FALSE(prefs->HasKey("EnglishrewardsBookedLevel"));
}

TEST_F(GameScreenTest, AChangedAnswerTextRebuildsTheSavedLevelInsteadOfLockingStaleLetters) {
    // The pool of APPLE spells PALE too, but the lock on position 1 is a P, where PALE has an A.
    store().lockedInChars[1] = true;
    store().Save();
    LocalizationManager::instance()->localizedText["APPLE"] = "PALE";
    row().ResetDisplayed();
    manager().loadLevel();
    driver->step();
    EXPECT_TRUE(driver->log().contains("retrying unsolvable level! PALE"));
    EXPECT_EQ(manager().correctWord, "PALE");
    EXPECT_EQ(std::u32string(store().correctChars.begin(), store().correctChars.begin() + 4), U"PALE");
    for (bool locked : store().lockedInChars) EXPECT_FALSE(locked);
    for (auto* b : engine().FindObjectsOfType<LetterHandler>()) EXPECT_FALSE(b->letterIsLocked);
    for (int i = 0; i < row().slotCount(); ++i) EXPECT_EQ(row().slotText(i), "") << i;
    tapLetters(U"PALE");
    EXPECT_TRUE(row().levelComplete);
}

TEST_F(GameScreenTest, ANewLevelIsSavedOnce) {
    store().DeleteLevel();
    row().ResetDisplayed();
    store().currency += 1;  // a change for the setup's save to store
    const unsigned long before = prefs->commitCount();
    manager().loadLevel();
    EXPECT_TRUE(driver->log().contains("new level"));
    EXPECT_EQ(prefs->commitCount(), before + 1);
    EXPECT_EQ(prefs->GetInt("currency"), 101);
    EXPECT_NE(LevelData::readFile(levelFile(1, 1, "English"))->selectableChars->front(), U'\0');
}
