// Laying the game screen out again when the screen changes: the same screen a fresh start at the new
// size draws (the program's own screenshots, pixel for pixel), with the level, the open overlay and
// a letter being dragged kept.
#include "platform/ui/Canvas.h"
#include "play/Draggable.h"
#include "play/WrongAnswerShake.h"
#include "presentation/ColumnLayout.h"
#include "support/GameScreenTestSupport.h"
#include "support/ProgramScripts.h"
#include "support/RunProgram.h"

#include <filesystem>

using namespace pw;
using namespace pw::test;

namespace {

// The start of every scripted game below: the privacy question answered, a tile opened, a letter in
// the row, the tutorial's second card dismissed.
const char* kPlayed = "frames 3\ntap DeclineConsent\nframes 20\ntap Tile (13)\nframes 20\ntap Letter (3)\n"
                      "tap TutorialNext\n";

// prefs ("KEY TYPE VALUE") are stored after a first start of three frames (a first start would
// replace them with its defaults).
std::string screenshotOf(const std::string& dir, const std::string& window, const std::string& script,
                         const std::string& name, const std::vector<std::string>& prefs) {
    const std::string scriptFile = dir + "/" + name + ".txt";
    writeText(scriptFile, script);
    const std::vector<std::string> game = {"--headless", "--window", window, "--seed", "5", "--lang", "English",
                                           "--resources", realResources(), "--data-dir", dir + "/" + name};
    if (!prefs.empty()) {
        std::vector<std::string> firstStart = game;
        firstStart.insert(firstStart.end(), {"--frames", "3"});
        EXPECT_EQ(runProgram(firstStart).exitCode, 0);
        for (const std::string& pref : prefs) EXPECT_EQ(storePreference(dir + "/" + name, pref), 0) << pref;
    }
    std::vector<std::string> args = game;
    args.insert(args.end(), {"--script", scriptFile});
    const ProgramResult r = runProgram(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return readText(dir + "/" + name + ".png");
}

} // namespace

TEST(Refit, AResizedWindowShowsWhatAFreshStartAtThatSizeShows) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        std::string before;               // after kPlayed, before the resize
        std::vector<std::string> prefs;   // "KEY TYPE VALUE", stored before the run
    };
    // The first level solved (the letter kPlayed placed taken back first), the panel's entrance,
    // coins and confetti over.
    const std::string solved = "key Backspace\n" + typed(englishAnswers().at(101)) + "wait 5\n";
    const Case cases[] = {
        {"phone to a shorter phone", "390x844", "360x640", "", {}},
        {"phone turned on its side, store open", "390x844", "844x390", "tap StoreButton\nframes 5\n", {}},
        {"side back upright, menu open", "844x390", "390x844", "tap MenuButton\nframes 5\n", {}},
        {"phone to a tablet on its side, the tutorial's first card", "390x844", "1024x768", "tap MenuButton\nframes 5\ntap MenuHowToPlay\n", {}},
        // The claim button stands on the panel's canvas then, away from the bar it belongs under.
        {"phone turned on its side, the completion panel with a bonus to claim", "390x844", "844x390", solved,
         {"bonusCurrency int 50"}},
    };
    TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = std::to_string(n++);
        const std::string resized = screenshotOf(dir.path(), c.from,
            std::string(kPlayed) + c.before + "window " + c.to + "\nframes 40\nscreenshot " + dir.path() + "/r" + id + ".png\n",
            "r" + id, c.prefs);
        const std::string fresh = screenshotOf(dir.path(), c.to,
            std::string(kPlayed) + c.before + "frames 40\nscreenshot " + dir.path() + "/f" + id + ".png\n", "f" + id, c.prefs);
        ASSERT_FALSE(fresh.empty()) << c.name;
        EXPECT_TRUE(resized == fresh) << c.name << ": the refit differs from a fresh start (" << dir.path() << ")";
    }
}

class RefitGameTest : public GameScreenTest {
protected:
    size_t fittings() const {
        size_t n = 0;
        for (const auto& line : driver->log().lines())
            if (line.text.find("old ratio") != std::string::npos) ++n;
        return n;
    }
    void resize(int width, int height) {
        engine().setScreenSize(width, height);
        driver->step();
    }
    GameObject* letter(int i) { return engine().find("Letter (" + std::to_string(i) + ")"); }
};

TEST_F(RefitGameTest, TheLevelAndAnOpenOverlayStayAndTheLayoutFollowsTheScreen) {
    start(390, 844);
    ASSERT_TRUE(driver->tap("Tile (7)"));
    ASSERT_TRUE(driver->tap(button(answer()[0])->gameObject()->name()));
    driver->step(30);
    ASSERT_TRUE(driver->tap("StoreButton"));
    driver->step(5);
    const int reveals = store().remainingReveals;
    const std::string first = row().slotText(0);
    auto* column = engine().find("GameCanvas")->GetComponent<ColumnLayout>();
    ASSERT_FALSE(column->plan().wide);
    resize(844, 390);
    EXPECT_TRUE(column->plan().wide) << "two columns on a screen wider than tall";
    EXPECT_TRUE(manager().storeVisible()) << "the store stays open";
    EXPECT_EQ(store().remainingReveals, reveals);
    EXPECT_EQ(row().slotText(0), first) << "the letter stays in its slot";
    EXPECT_LT(engine().find("Tile (7)")->localScale().x, 0.99f) << "the tile stays open";
    // The parts inside the new screen.
    for (const char* name : {"PictureFrame", "SelectedText", "StoreButton", "displayCurrency", "StorePanel"}) {
        Vector3 c[4];
        engine().find(name)->worldCorners(c);
        EXPECT_GE(c[0].x, -0.5f) << name;
        EXPECT_LE(c[2].x, 844.5f) << name;
        EXPECT_GE(c[0].y, -0.5f) << name;
        EXPECT_LE(c[2].y, 390.5f) << name;
    }
    resize(390, 844);
    EXPECT_FALSE(column->plan().wide);
    EXPECT_TRUE(manager().storeVisible());
}

TEST_F(RefitGameTest, ALetterDraggedWhileTheScreenTurnsStaysUnderTheFingerAndDropsIntoItsSlot) {
    start(390, 844);
    LetterHandler* b = button(answer()[1]);
    ASSERT_NE(b, nullptr);
    Vector2 from = centre(b->gameObject());
    driver->press(from);
    driver->step();
    for (int i = 1; i <= 6; ++i) {
        driver->move(from + Vector2{0, 12.0f * static_cast<float>(i)});
        driver->step();
    }
    ASSERT_TRUE(b->GetComponent<Draggable>()->isDragging);
    resize(844, 390);
    // Where the finger now is on the turned screen: the button follows it from the next move on, held
    // at the same place (scaled with the button).
    const Vector2 target = centre(row().letterVisuals[1].get());
    driver->move(target);
    driver->step();
    EXPECT_LT((centre(b->gameObject()) - target).magnitude(), 60.0f) << "under the finger";
    driver->release(target);
    driver->step(3);
    EXPECT_EQ(row().slotText(1), utf8::encode(answer()[1])) << "dropped into the slot under the finger";
    EXPECT_FALSE(b->GetComponent<Draggable>()->isDragging);
    // Its home is its place on the turned screen: the grid puts it back there.
    driver->step(30);
    const Vector2 home = centre(b->gameObject());
    EXPECT_GT(home.x, 0.0f);
    EXPECT_LT(home.x, 844.0f);
    EXPECT_LT(home.y, 390.0f);
}

TEST_F(RefitGameTest, AShakeRunningWhileTheScreenChangesEndsAtTheRowsNewPlace) {
    start(390, 844);
    std::u32string a = answer();
    std::u32string reversed(a.rbegin(), a.rend());
    if (reversed == a) GTEST_SKIP() << "a palindrome";
    tapLetters(reversed);
    driver->step();
    auto* shake = engine().find("SelectedText")->GetComponent<WrongAnswerShake>();
    ASSERT_TRUE(shake->isPlaying());
    resize(844, 390);
    driver->step(60);
    EXPECT_FALSE(shake->isPlaying());
    const Vector2 settled = engine().find("SelectedText")->anchoredPosition;
    auto* column = engine().find("GameCanvas")->GetComponent<ColumnLayout>();
    EXPECT_NEAR(settled.x, column->plan().row.x, 1e-3);
    EXPECT_NEAR(settled.y, column->plan().row.y, 1e-3);
}

TEST_F(RefitGameTest, NothingIsLaidOutAgainWhileTheScreenStaysTheSame) {
    start(390, 844);
    const size_t fits = fittings();
    driver->step(10);
    EXPECT_EQ(fittings(), fits);
    engine().setSafeArea({0, 47, 0, 34});
    driver->step();
    EXPECT_EQ(fittings(), fits + 1) << "a new safe area is a new screen";
    engine().setPixelRatio(3.0f);
    driver->step();
    EXPECT_EQ(fittings(), fits + 2) << "so is a new pixel ratio";
}
