// The game screen's feedback and keyboard play: the wrong-answer reaction, the completion panel's
// picture and word, the keyboard focus over tiles and controls, the fitting of labels.
#include "platform/input/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/CompletionPicture.h"
#include "play/FocusNavigator.h"
#include "play/TilePriceShade.h"
#include "play/WrongAnswerShake.h"
#include "play/selectedButtonClicked.h"
#include "presentation/ColumnLayout.h"
#include "support/GameScreenTestSupport.h"

#include <cmath>

using namespace pw;
using namespace pw::test;

namespace {

// The state a wrong answer must leave alone.
struct Snapshot {
    std::vector<char32_t> pool;
    std::vector<std::string> opened;
    int reveals, currency, bonus;
    std::string saveFile;
    bool operator==(const Snapshot&) const = default;
};

} // namespace

class PlayFeelTest : public GameScreenTest {
protected:
    Snapshot snapshot() {
        GameGlobalManger& s = store();
        return {s.selectableChars, {s.openedButtons.begin(), s.openedButtons.end()}, s.remainingReveals, s.currency,
                s.bonusCurrency, readText(levelFile(s.currentCategoryIdx, s.currentLevel, "English"))};
    }
    WrongAnswerShake& shake() { return *engine().find("SelectedText")->GetComponent<WrongAnswerShake>(); }
    Image* slotBackground(int i) {
        return row().letterVisuals[static_cast<size_t>(i)].get()->GetComponent<selectedButtonClicked>()->background;
    }
    FocusNavigator& focus() { return *engine().find("Manager")->GetComponent<FocusNavigator>(); }
    std::string focusedName() { return focus().focused() ? focus().focused()->name() : ""; }
};

TEST_F(PlayFeelTest, AFullWrongAnswerShakesTheRowTintsItRedAndSoundsOnceChangingNothingElse) {
    std::u32string a = answer();
    std::u32string reversed(a.rbegin(), a.rend());
    ASSERT_NE(reversed, a);
    Vector2 home = engine().find("SelectedText")->anchoredPosition;
    Color white = slotBackground(0)->color;
    tapLetters(reversed.substr(0, reversed.size() - 1));
    EXPECT_FALSE(shake().isPlaying()) << "a row that is not full yet is not judged";
    EXPECT_EQ(playedCount("error"), 0);
    Snapshot before = snapshot();

    tapLetters(reversed.substr(reversed.size() - 1));
    EXPECT_TRUE(shake().isPlaying());
    EXPECT_EQ(playedCount("error"), 1);
    driver->step(6);
    EXPECT_NE(engine().find("SelectedText")->anchoredPosition.x, home.x) << "mid-shake the row is off its place";
    EXPECT_EQ(engine().find("SelectedText")->anchoredPosition.y, home.y);
    EXPECT_EQ(slotBackground(0)->color, shake().tint) << "the slots are red";
    driver->stepSeconds(1.0f);

    EXPECT_FALSE(shake().isPlaying());
    EXPECT_EQ(engine().find("SelectedText")->anchoredPosition, home);
    for (int i = 0; i < row().slotCount(); ++i) {
        EXPECT_EQ(slotBackground(i)->color, white);
        EXPECT_EQ(row().slotText(i), utf8::encode(reversed[static_cast<size_t>(i)])) << "the letters stay";
    }
    EXPECT_EQ(playedCount("error"), 1) << "one sound per wrong answer";
    EXPECT_FALSE(row().levelComplete);
    EXPECT_FALSE(manager().currentLevelComplete);
    EXPECT_TRUE(snapshot() == before) << "no stored state changes";

    // Taking one letter back and putting the right one in solves it, without a reaction.
    for (size_t i = 0; i < a.size(); ++i) tapRow();
    driver->step();
    tapLetters(a);
    EXPECT_TRUE(manager().currentLevelComplete);
    EXPECT_FALSE(shake().isPlaying());
    EXPECT_EQ(playedCount("error"), 1);
}

TEST_F(PlayFeelTest, ARightAnswerHasNoWrongAnswerReaction) {
    tapLetters(answer());
    EXPECT_TRUE(row().levelComplete);
    EXPECT_FALSE(shake().isPlaying());
    EXPECT_EQ(playedCount("error"), 0);
}

TEST_F(PlayFeelTest, LeavingTheLevelMidShakeLeavesTheRowInPlace) {
    std::u32string a = answer();
    Vector2 home = engine().find("SelectedText")->anchoredPosition;
    tapLetters(std::u32string(a.rbegin(), a.rend()));
    driver->step(3);
    manager().increaseLevel();  // the slots of the shaken row are destroyed
    driver->stepSeconds(1.0f);
    EXPECT_EQ(engine().find("SelectedText")->anchoredPosition, home);
    EXPECT_EQ(slotBackground(0)->color, Color::white());
}

TEST_F(PlayFeelTest, TheShakeSwingsAndSettlesAndTheTintFades) {
    EXPECT_EQ(wrongAnswerShakeOffset(0.0f, 0.45f, 12.0f, 3.0f), 0.0f);
    EXPECT_EQ(wrongAnswerShakeOffset(0.45f, 0.45f, 12.0f, 3.0f), 0.0f);
    EXPECT_EQ(wrongAnswerShakeOffset(2.0f, 0.45f, 12.0f, 3.0f), 0.0f);
    float widest = 0.0f;
    for (float t = 0.0f; t < 0.45f; t += 0.005f) widest = std::max(widest, std::fabs(wrongAnswerShakeOffset(t, 0.45f, 12.0f, 3.0f)));
    EXPECT_GT(widest, 6.0f);
    EXPECT_LE(widest, 12.0f);
    EXPECT_EQ(wrongAnswerTintWeight(0.1f, 1.0f), 1.0f);
    EXPECT_NEAR(wrongAnswerTintWeight(0.8f, 1.0f), 0.5f, 1e-5f);
    EXPECT_EQ(wrongAnswerTintWeight(1.0f, 1.0f), 0.0f);
}

TEST_F(PlayFeelTest, TheCompletionPanelShowsTheWholePictureAndTheWord) {
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(manager().levelCompleteShow);
    EXPECT_EQ(engine().find("CompletedWord")->GetComponent<Text>()->text, "APPLE");
    SpriteRef shown = engine().find("CompletedPicture")->GetComponent<Image>()->sprite;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown, engine().find("ImageToGuess")->GetComponent<Image>()->sprite);
    driver->key("Return");
    tapLetters(answer());
    driver->step();
    EXPECT_EQ(engine().find("CompletedWord")->GetComponent<Text>()->text, "CAR") << "the next win shows its own";
}

TEST_F(PlayFeelTest, ArrowKeysAndEnterOpenTheFocusedTileAndChargeItsPrice) {
    EXPECT_FALSE(focus().ringShown());
    EXPECT_FALSE(engine().find("FocusRingFrame", true)->activeSelf()) << "no ring before a key is used";
    driver->key("Right");  // the first arrow shows the focus on the first tile
    EXPECT_EQ(focusedName(), "Tile (1)");
    driver->step();
    EXPECT_TRUE(engine().find("FocusRingFrame")->activeSelf());
    driver->key("Return");
    EXPECT_EQ(store().remainingReveals, 12 - hider().GetOpenCost(engine().find("Tile (1)")));
    EXPECT_EQ(store().openedButtons[0], "Tile (1)");
    EXPECT_EQ(playedCount("pop"), 1);

    for (const char* k : {"Right", "Down", "Right"}) driver->key(k);
    EXPECT_EQ(focusedName(), "Tile (8)");
    int before = store().remainingReveals;
    driver->key("Space");
    EXPECT_EQ(store().remainingReveals, before - hider().GetOpenCost(engine().find("Tile (8)")));
    EXPECT_EQ(store().openedButtons[1], "Tile (8)");
    driver->step(30);
    EXPECT_EQ(focusedName(), "Tile (8)") << "an open tile keeps the focus";
    EXPECT_TRUE(engine().find("FocusRingFrame")->activeSelf());
    driver->key("Return");
    EXPECT_EQ(store().openedButtons[2], "") << "an open tile is not paid again";

    // Off the grid the arrows go on to the nearest control that way.
    for (int i = 0; i < 2; ++i) driver->key("Up");
    EXPECT_EQ(focusedName(), "displayReveals");
    driver->key("Up");
    EXPECT_EQ(focusedName(), "displayCurrency");
    driver->key("Up");
    EXPECT_EQ(focusedName(), "displayCurrency") << "nothing further up";
    // A press of the pointer hides the ring until the next key.
    driver->tap("Tile (25)");
    EXPECT_FALSE(focus().ringShown());
    EXPECT_FALSE(engine().find("FocusRingFrame", true)->activeSelf());
}

TEST_F(PlayFeelTest, TabRunsThroughTheControlsAndAnOpenOverlayTakesTheFocus) {
    driver->key("Tab");
    std::vector<GameObject*> order = focus().focusables();
    ASSERT_GT(order.size(), 25u + 14u) << "tiles, letter buttons, the row and the counters";
    EXPECT_EQ(focus().focused(), order.front());
    driver->key("Tab");
    EXPECT_EQ(focus().focused(), order[1]);
    KeyEvent back{"Tab", 0, true};
    EventSystem::of(engine()).keyDown(back);
    driver->step();
    EXPECT_EQ(focus().focused(), order.front()) << "Shift+Tab goes back";

    // A solved level: only the completion panel's controls take the focus, and Enter on the next
    // level control moves on exactly once.
    tapLetters(answer());
    driver->step();
    ASSERT_TRUE(manager().levelCompleteShow);
    for (GameObject* o : focus().focusables()) {
        EXPECT_TRUE(o->isChildOf(engine().find("LevelCompleteCanvas"))) << o->name();
        EXPECT_NE(o->name(), "PanelProgressBonusClaim") << "a button that takes no press now takes no focus";
    }
    bool reached = false;
    for (int i = 0; i < 10 && !reached; ++i) {
        driver->key("Tab");
        reached = focusedName() == "NextLevel";
    }
    ASSERT_TRUE(reached);
    driver->key("Return");
    EXPECT_FALSE(manager().levelCompleteShow);
    EXPECT_EQ(store().currentLevelIdx, 1);
    EXPECT_EQ(manager().correctWord, "CAR");
}

TEST_F(PlayFeelTest, ALevelIsPlayedFromStartToFinishWithTheKeyboardAlone) {
    driver->key("Down");
    driver->key("Return");
    driver->key("Right");
    driver->key("Return");
    EXPECT_EQ(store().remainingReveals, 12 - 2 * GameGlobalManger::revealCost[0]);
    for (char32_t c : answer()) driver->key(utf8::encode(c), c);
    driver->step();
    ASSERT_TRUE(manager().levelCompleteShow);
    driver->key("Return");
    EXPECT_EQ(manager().correctWord, "CAR");
    EXPECT_EQ(store().remainingReveals, 12);
}

TEST_F(PlayFeelTest, ATileAboveTheRevealsLeftShowsItsPriceDimmedAndStillRefusesWithAFlash) {
    auto& shade = *engine().find("ImageHiderPanel")->GetComponent<TilePriceShade>();
    driver->step();
    for (int i = 1; i <= 25; ++i) EXPECT_FALSE(shade.isDimmed(engine().find("Tile (" + std::to_string(i) + ")")));
    // Position 0 of the list: the intro prices 2, 3, 3.
    store().remainingReveals = 2;
    driver->step();
    EXPECT_TRUE(shade.isDimmed(engine().find("Tile (13)"))) << "3 above 2";
    EXPECT_TRUE(shade.isDimmed(engine().find("Tile (7)"))) << "3 above 2";
    EXPECT_FALSE(shade.isDimmed(engine().find("Tile (1)"))) << "2 is within reach";
    ASSERT_TRUE(driver->tap("Tile (13)")) << "a dimmed tile still takes the tap";
    EXPECT_TRUE(manager().outOfReveals);
    EXPECT_EQ(playedCount("error"), 1);
    EXPECT_EQ(store().remainingReveals, 2);
    driver->step();
    EXPECT_TRUE(driver->find("RevealsWarning")->activeSelf()) << "the flashing counter shows a warning sign too";
    driver->stepSeconds(3.0f);
    EXPECT_FALSE(manager().outOfReveals);
    EXPECT_FALSE(driver->find("RevealsWarning")->activeSelf()) << "the sign goes with the flash";
    store().remainingReveals = 12;
    driver->step();
    EXPECT_FALSE(shade.isDimmed(engine().find("Tile (13)")));
    EXPECT_EQ(engine().find("Tile (13)")->GetChild(0)->GetComponent<Text>()->color, Color::white());
}

TEST(FocusNavigation, TheTileGridAndDirections) {
    struct Case { int from; const char* key; int to; };
    for (Case c : {Case{1, "Right", 2}, {1, "Left", 0}, {1, "Up", 0}, {1, "Down", 6}, {13, "Up", 8}, {13, "Left", 12},
                   {5, "Right", 0}, {25, "Down", 0}, {21, "Up", 16}, {0, "Down", 0}, {26, "Up", 0}})
        EXPECT_EQ(tileGridNeighbour(c.from, c.key), c.to) << c.from << " " << c.key;
    std::vector<Vector2> points{{100, 0}, {50, 20}, {-30, 0}, {0, -80}};
    EXPECT_EQ(nearestInDirection({0, 0}, points, "Right"), 1) << "nearer, a little off the line";
    EXPECT_EQ(nearestInDirection({0, 0}, points, "Left"), 2);
    EXPECT_EQ(nearestInDirection({0, 0}, points, "Down"), 3);
    EXPECT_EQ(nearestInDirection({0, 0}, points, "Up"), 1);
    EXPECT_EQ(nearestInDirection({200, 0}, points, "Right"), -1);
}

TEST_F(PlayFeelTest, LabelsJoinLinesWhereTheyFitAndShrinkWhereTheyDoNot) {
    GameObject* o = engine().createObject("Label", engine().find("GameCanvas"));
    o->sizeDelta = {200, 40};
    auto* t = o->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "Level\n1";
    EXPECT_EQ(t->fittedText(), "Level\n1");
    t->joinLinesWhenFits = true;
    EXPECT_EQ(t->fittedText(), "Level 1");
    o->sizeDelta = {30, 40};
    EXPECT_EQ(t->fittedText(), "Level\n1") << "too narrow for one line";
    t->text = "Fruit and Vegetables";
    o->sizeDelta = {100, 40};
    EXPECT_EQ(t->fittedFontSize(), 20.0f) << "only when asked";
    t->shrinkToFit = true;
    float size = t->fittedFontSize();
    EXPECT_LT(size, 20.0f);
    t->fontSize = size;
    EXPECT_LE(t->preferredWidth(), 100.5f);
    t->text = "W";
    t->fontSize = 40;
    EXPECT_LE(t->fittedFontSize() * 1.25f, 40.0f + 1e-3f) << "a letter keeps inside the height too";
}

namespace {
struct Span {
    float left, right, top, bottom;  // screen pixels, y up
};
Span spanOf(GameObject* o) {
    Vector3 c[4];
    o->worldCorners(c);
    return {c[0].x, c[2].x, c[1].y, c[0].y};
}
} // namespace

TEST_F(PlayFeelTest, TheBoardSharesOneColumnInsideTheScreenAtEveryShape) {
    for (auto [w, h] : {std::pair{540, 960}, {360, 640}, {768, 1024}, {1080, 2340}, {1536, 2048}}) {
        start(w, h);
        driver->step();
        float unit = static_cast<float>(h) / 870.0f;
        auto* cells = engine().find("PanelInputBackgroundPanel")->GetComponent<GridLayoutGroup>();
        float lettersWidth = (7 * cells->cellSize.x + 6 * cells->spacing.x) * unit;
        Span picture = spanOf(engine().find("PictureFrame"));
        Span row = spanOf(engine().find("SelectedText"));
        Span header = spanOf(engine().find("HeaderContent"));
        for (Span s : {picture, row, header}) {
            EXPECT_NEAR(s.right - s.left, lettersWidth, 1.0f) << w << "x" << h << ": one column width";
            EXPECT_NEAR((s.left + s.right) * 0.5f, static_cast<float>(w) * 0.5f, 1.0f);
        }
        EXPECT_GE(picture.left, 12.0f * unit) << w << "x" << h << ": a margin beside the picture";
        EXPECT_NEAR(picture.top - picture.bottom, picture.right - picture.left, 1.0f) << "a square picture";
        EXPECT_LE(picture.bottom, picture.top);
        EXPECT_LE(row.top, picture.bottom) << "the row under the picture";
        Span letter = spanOf(engine().find("Letter (1)"));
        EXPECT_LE(letter.top, row.bottom) << "the letters under the row";
        EXPECT_GE(letter.left, 0.0f);
        EXPECT_LE(spanOf(engine().find("Letter (7)")).right, static_cast<float>(w));
    }
}

TEST_F(PlayFeelTest, TheHeaderKeepsItsBarAndFitsTheLevelAndTheCategory) {
    start(1080, 2340);
    auto* level = engine().find("displayLevel")->GetComponent<Text>();
    EXPECT_EQ(level->text, "Level\n1");
    EXPECT_EQ(level->fittedText(), "Level 1") << "on one line where it fits";
    auto* category = engine().find("CategoryDisplayText")->GetComponent<Text>();
    ASSERT_EQ(category->text, "Fruit and Vegetables");
    float barWidth = engine().find("CategoryBar")->width();
    float labelWidth = engine().find("CategoryDisplayText")->width();
    EXPECT_GT(category->preferredWidth(), labelWidth) << "too long for one line";
    EXPECT_EQ(category->fittedFontSize(), category->fontSize) << "the long name keeps its size on two lines";
    EXPECT_LT(category->preferredWidth(), 2 * labelWidth);
    EXPECT_EQ(engine().find("CategoryDisplay")->sizeDelta.x, category->preferredWidth() + 150.0f);
    Span bar = spanOf(engine().find("CategoryBar"));
    Span badge = spanOf(engine().find("LevelPanel"));
    Span coins = spanOf(engine().find("displayCurrency"));
    EXPECT_GT(bar.left, badge.right);
    EXPECT_LT(bar.right, coins.left);
    EXPECT_NEAR((bar.left + bar.right) * 0.5f, (badge.right + coins.left) * 0.5f, 1.0f) << "centred between them";
    tapLetters(answer());
    driver->step();
    driver->key("Return");
    ASSERT_NE(category->text, "Fruit and Vegetables");
    EXPECT_EQ(engine().find("CategoryBar")->width(), barWidth) << "one bar width from level to level";
}

TEST_F(PlayFeelTest, TheBonusCountStandsBesideTheBarNotOnItsFill) {
    for (auto [w, h] : {std::pair{540, 960}, {360, 640}, {1080, 2340}}) {
        start(w, h);
        tapLetters(answer());
        driver->step();
        ASSERT_TRUE(manager().levelCompleteShow);
        Span bar = spanOf(engine().find("PanelProgressBonusImage"));  // the whole length a full fill takes
        Span count = spanOf(engine().find("DisplayBonusProgressText"));
        EXPECT_GE(count.left, bar.right) << w << "x" << h;
        EXPECT_LE(count.right, spanOf(engine().find("PanelProgressBonus")).right);
    }
}

TEST(BoardPlanning, FillsTheRoomWithFingerWideLettersInOneColumnOrTwo) {
    struct Case {
        const char* name;
        Vector2 screen;  // design units
        Insets safe;
        float finger;
        bool wide;
    };
    const Case cases[] = {
        {"tall phone", {402, 870}, {}, 45.4f, false},
        {"tall phone with a notch and a home bar", {402, 870}, {0, 48, 0, 35}, 45.4f, false},
        {"short phone", {489.4f, 870}, {}, 59.8f, false},
        {"tablet", {652.5f, 870}, {}, 37.4f, false},
        {"phone on its side", {1151, 532}, {}, 60, true},
        {"phone on its side with the notch at the left", {1151, 532}, {64, 0, 0, 28}, 60, true},
        {"tablet on its side", {1160, 870}, {}, 49.8f, true},
    };
    const BoardMetrics m;
    for (const Case& c : cases) {
        const BoardPlan p = planBoard(c.screen, c.safe, c.finger, c.wide, m);
        const float left = -c.screen.x / 2 + c.safe.left, right = c.screen.x / 2 - c.safe.right;
        const float headerBottom = c.screen.y / 2 - c.safe.top - m.headerHeight, floor = -c.screen.y / 2 + c.safe.bottom;
        EXPECT_NEAR(p.header.top(), c.screen.y / 2, 1e-3) << c.name << ": the header band from the top";
        EXPECT_NEAR(p.header.bottom(), headerBottom, 1e-3) << c.name;
        EXPECT_NEAR(p.headerContent.bottom(), headerBottom, 1e-3) << c.name << ": the header's content under the notch";
        for (const BoardBox& b : {p.headerContent, p.reveals, p.picture, p.row, p.letters, p.bar}) {
            EXPECT_GE(b.x - b.width / 2, left + m.margin - 1e-3) << c.name << ": inside the safe area";
            EXPECT_LE(b.x + b.width / 2, right - m.margin + 1e-3) << c.name;
        }
        for (const BoardBox& b : {p.reveals, p.picture, p.row, p.letters, p.bar}) {
            EXPECT_LE(b.top(), headerBottom + 1e-3) << c.name << ": under the header";
            EXPECT_GE(b.bottom(), floor - 1e-3) << c.name << ": above the safe bottom";
        }
        EXPECT_GE(p.cell.x, c.finger - 1e-3) << c.name << ": letters a finger wide";
        EXPECT_GE(p.cell.y, c.finger - 1e-3) << c.name;
        EXPECT_NEAR(p.letters.width, 7 * p.cell.x + 6 * m.letterGap.x, 1e-3) << c.name;
        EXPECT_NEAR(p.picture.width, p.picture.height, 1e-3) << c.name << ": a square picture";
        // Each part under the one before it, in its column.
        std::vector<BoardBox> column{p.reveals, p.row, p.letters, p.bar};
        if (!c.wide) column.insert(column.begin() + 1, p.picture);
        for (size_t i = 1; i < column.size(); ++i) {
            EXPECT_LE(column[i].top(), column[i - 1].bottom() + 1e-3) << c.name << ": part " << i;
            EXPECT_NEAR(column[i].x, column[0].x, 1e-3) << c.name;
            EXPECT_NEAR(column[i].width, i == 1 && !c.wide ? column[i].width : p.row.width, 1e-3) << c.name;
        }
        if (!c.wide) {
            // The picture as wide as the room, or the stack as tall as it with the least gaps.
            const bool fullWidth = std::fabs(p.picture.width - (right - left - 2 * m.margin)) < 1e-2f;
            float gaps = headerBottom - floor;
            for (const BoardBox& b : column) gaps -= b.height;
            const float leastGaps = 3 * m.gapMin + 2 * 8.0f + m.barMargin;
            EXPECT_TRUE(fullWidth || gaps < leastGaps + 1.0f) << c.name << ": " << gaps << " units of gaps";
            EXPECT_NEAR(p.picture.width, p.row.width, 1e-3) << c.name << ": one column";
            EXPECT_NEAR(p.picture.width, p.letters.width, 1e-3) << c.name;
        } else {
            EXPECT_LE(p.picture.x + p.picture.width / 2 + m.columnGap, p.row.x - p.row.width / 2 + 1e-3)
                << c.name << ": the picture left of the column";
            const float tall = headerBottom - floor - 2 * m.margin;
            const float across = right - left - 2 * m.margin - m.columnGap - (7 * std::max(c.finger, 44.0f) + 6 * m.letterGap.x);
            EXPECT_NEAR(p.picture.width, std::min(tall, across), 1e-2) << c.name << ": as large as the room allows";
        }
    }
}
