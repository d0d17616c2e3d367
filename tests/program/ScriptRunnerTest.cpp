// Scripted runs: the script format and its errors, and scripts run against the engine.
#include "app/ScriptRunner.h"
#include "platform/backend/null/TestDriver.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerPath.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <memory>

namespace pw {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptRunnerParse, ReadsEveryCommand) {
    const std::string text =
        "# a comment\n"
        "\n"
        "frames 3\n"
        "  wait 0.5  \n"
        "tap PlayButton\n"
        "tap Letter (3)\n"
        "tap \"Letter \\\"x\\\" (4)\"\n"
        "drag \"Letter (3)\" \"Slot (2)\"\n"
        "drag A B\n"
        "key Backspace\n"
        "key \xC3\x98\n"
        "key \" \"\n"
        "screenshot out dir/shot.png\r\n"
        "window 844x390\n"
        "quit\n";
    std::vector<ScriptCommand> cmds;
    std::string error;
    ASSERT_TRUE(ScriptRunner::parse(text, cmds, error)) << error;
    ASSERT_EQ(cmds.size(), 13u);
    EXPECT_EQ(cmds[0].kind, Kind::Frames);
    EXPECT_EQ(cmds[0].frames, 3);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[1].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(cmds[1].seconds, 0.5);
    EXPECT_EQ(cmds[2].target, "PlayButton");
    EXPECT_EQ(cmds[3].target, "Letter (3)");
    EXPECT_EQ(cmds[4].target, "Letter \"x\" (4)");
    EXPECT_EQ(cmds[5].kind, Kind::Drag);
    EXPECT_EQ(cmds[5].target, "Letter (3)");
    EXPECT_EQ(cmds[5].target2, "Slot (2)");
    EXPECT_EQ(cmds[6].target2, "B");
    EXPECT_EQ(cmds[7].key.key, "Backspace");
    EXPECT_EQ(cmds[8].key.character, U'\u00D8');
    EXPECT_EQ(cmds[9].key.key, "Space");
    EXPECT_EQ(cmds[10].kind, Kind::Screenshot);
    EXPECT_EQ(cmds[10].target, "out dir/shot.png");
    EXPECT_EQ(cmds[11].kind, Kind::Window);
    EXPECT_EQ(cmds[11].width, 844);
    EXPECT_EQ(cmds[11].height, 390);
    EXPECT_EQ(cmds[12].kind, Kind::Quit);
    EXPECT_EQ(cmds[12].line, 15);
}

TEST(ScriptRunnerParse, ReadsTheCommandsOfPointsAndOfObjectsThatMayBeAbsent) {
    const std::string text =
        "tap-if Store Button\n"
        "drag-if \"Letter (1)\" AnswerSlot\n"
        "tap-at 10 20.5\n"
        "drag-at 1 2 300 -4\n"
        "move 5 6\n"
        "key Shift+Tab\n"
        "key Tab\n";
    std::vector<ScriptCommand> cmds;
    std::string error;
    ASSERT_TRUE(ScriptRunner::parse(text, cmds, error)) << error;
    ASSERT_EQ(cmds.size(), 7u);
    EXPECT_EQ(cmds[0].kind, Kind::TapIf);
    EXPECT_EQ(cmds[0].target, "Store Button");
    EXPECT_EQ(cmds[1].kind, Kind::DragIf);
    EXPECT_EQ(cmds[1].target, "Letter (1)");
    EXPECT_EQ(cmds[1].target2, "AnswerSlot");
    EXPECT_EQ(cmds[2].kind, Kind::TapAt);
    EXPECT_FLOAT_EQ(cmds[2].at.x, 10.0f);
    EXPECT_FLOAT_EQ(cmds[2].at.y, 20.5f);
    EXPECT_EQ(cmds[3].kind, Kind::DragAt);
    EXPECT_FLOAT_EQ(cmds[3].to.x, 300.0f);
    EXPECT_FLOAT_EQ(cmds[3].to.y, -4.0f);
    EXPECT_EQ(cmds[4].kind, Kind::Move);
    EXPECT_FLOAT_EQ(cmds[4].at.y, 6.0f);
    EXPECT_EQ(cmds[5].key.key, "Tab");
    EXPECT_TRUE(cmds[5].key.shift);
    EXPECT_FALSE(cmds[6].key.shift);
}

TEST(ScriptRunnerParse, ErrorsNameTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"frames 1\ntapp Button", "script line 2: unknown command 'tapp'"},
        {"frames", "script line 1: frames needs a whole number"},
        {"frames -2", "script line 1: frames needs a whole number"},
        {"frames 2x", "script line 1: frames needs a whole number"},
        {"# c\nwait soon", "script line 2: wait needs seconds"},
        {"wait -1", "script line 1: wait needs seconds"},
        {"wait nan", "script line 1: wait needs seconds"},
        {"tap", "script line 1: tap: a name is missing"},
        {"tap \"Open", "script line 1: tap: a quoted name is not closed"},
        {"tap \"A\" B", "script line 1: tap: expected one name"},
        {"\n\ndrag A", "script line 3: drag needs two names"},
        {"drag \"A B\" C D", "script line 1: drag needs two names"},
        {"drag \"A\"B C", "script line 1: drag: a quoted name must be followed by a space"},
        {"key Enter", "script line 1: key: 'Enter' is neither a named key nor one character"},
        {"key", "script line 1: key: a name is missing"},
        {"screenshot", "script line 1: screenshot: a name is missing"},
        {"quit now", "script line 1: quit takes nothing after it"},
        {"window", "script line 1: window needs WIDTHxHEIGHT"},
        {"window 844", "script line 1: window needs WIDTHxHEIGHT"},
        {"window 0x390", "script line 1: window needs WIDTHxHEIGHT"},
        {"tap-if", "script line 1: tap-if: a name is missing"},
        {"drag-if A", "script line 1: drag-if needs two names"},
        {"tap-at 10", "script line 1: tap-at: needs 2 coordinates, got 1"},
        {"move 1 2 3", "script line 1: move: needs 2 coordinates, got 3"},
        {"drag-at 1 2 3", "script line 1: drag-at: needs 4 coordinates, got 3"},
        {"tap-at left top", "script line 1: tap-at: 'left' is not a screen coordinate"},
        {"tap-at 1e9 0", "script line 1: tap-at: '1e9' is not a screen coordinate"},
        {"key Shift+x", "script line 1: key: 'Shift+x' is neither a named key nor one character"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::string error;
        EXPECT_FALSE(ScriptRunner::parse(c.text, cmds, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_TRUE(cmds.empty());
    }
    std::vector<ScriptCommand> cmds;
    std::string error;
    EXPECT_FALSE(ScriptRunner::load("/nonexistent/script.txt", cmds, error));
    EXPECT_NE(error.find("cannot read the script /nonexistent/script.txt"), std::string::npos);
}

} // namespace
} // namespace pw

// Running scripts against the engine on the null backend, with the test scene in tests/data.
namespace pw {
namespace {

class ScriptRunnerRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(driver.loadScene("Loading", &error)) << error;
        driver.step();
    }
    ScriptRunner::Status run(const std::string& text) {
        std::vector<ScriptCommand> cmds;
        std::string error;
        EXPECT_TRUE(ScriptRunner::parse(text, cmds, error)) << error;
        runner = std::make_unique<ScriptRunner>(driver.engine(), std::move(cmds));
        return runner->run([&] {
            driver.step();
            ++frames;
            return true;
        });
    }
    float meter() { return driver.find("Meter")->GetComponent<Slider>()->value(); }

    TestDriver driver{std::string(PEEKWORD_SOURCE_DIR) + "/tests/data/script_resources"};
    std::unique_ptr<ScriptRunner> runner;
    int frames = 0;
};

TEST_F(ScriptRunnerRun, TapPressesTheNamedButton) {
    ASSERT_EQ(meter(), 0.0f);
    EXPECT_EQ(run("tap Play Button\n"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_EQ(meter(), 1.0f);
    EXPECT_EQ(frames, 2);  // press in one frame, release in the next
}

TEST_F(ScriptRunnerRun, DragMovesFromOneObjectToAnother) {
    EXPECT_EQ(run("drag Meter \"Right End\"\n"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_GT(meter(), 0.9f);
    EXPECT_GE(frames, PointerPath::kDragSteps + 2);
}

TEST_F(ScriptRunnerRun, KeysReachKeyHandlersAndWaitsRunGameTime) {
    std::vector<std::string> keys;
    EventSystem::of(driver.engine()).addKeyHandler([&](const KeyEvent& k) { keys.push_back(k.key); });
    EXPECT_EQ(run("key Backspace\nkey x\nwait 0.5\nframes 3\n"), ScriptRunner::Status::Finished);
    EXPECT_EQ(keys, (std::vector<std::string>{"Backspace", "x"}));
    EXPECT_EQ(frames, 2 + 30 + 3);
}

TEST_F(ScriptRunnerRun, WindowResizesThroughTheProgramAndNeedsAWayTo) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    ASSERT_TRUE(ScriptRunner::parse("window 844x390\nframes 1\nwindow 390x844\n", cmds, error)) << error;
    ScriptRunner resizing(driver.engine(), cmds);
    std::vector<std::pair<int, int>> sizes;
    resizing.setResize([&](int w, int h) { sizes.emplace_back(w, h); });
    EXPECT_EQ(resizing.run([&] { driver.step(); return true; }), ScriptRunner::Status::Finished);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{844, 390}, {390, 844}}));
    EXPECT_EQ(run("frames 1\nwindow 844x390\n"), ScriptRunner::Status::Failed);
    EXPECT_NE(runner->error().find("script line 2: this run cannot resize its window"), std::string::npos) << runner->error();
}

// Counts the pointer's entries into the object it is on.
class EnterCounter : public ComponentOf<EnterCounter>, public IPointerEnterHandler, public IPointerExitHandler {
public:
    static constexpr const char* kTypeName = "EnterCounter";
    void OnPointerEnter(PointerEventData&) override { ++entered; }
    void OnPointerExit(PointerEventData&) override { ++left; }
    int entered = 0;
    int left = 0;
};

TEST_F(ScriptRunnerRun, PointsAreScreenPixelsFromTheTopLeftAndMovesPressNothing) {
    GameObject* button = driver.find("Play Button");
    auto* counter = button->AddComponent<EnterCounter>();
    const Vector2 centre = EventSystem::of(driver.engine()).screenCenter(*button);
    const float fromTop = static_cast<float>(driver.engine().screenHeight()) - centre.y;
    auto at = [&](float x, float y) { return std::to_string(x) + " " + std::to_string(y); };
    EXPECT_EQ(run("move " + at(centre.x, fromTop) + "\nmove 1 1\n"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_EQ(counter->entered, 1);
    EXPECT_EQ(counter->left, 1);
    EXPECT_EQ(meter(), 0.0f) << "a move without a press clicks nothing";
    EXPECT_EQ(run("tap-at " + at(centre.x, centre.y) + "\n"), ScriptRunner::Status::Finished) << "the point seen upside down";
    EXPECT_EQ(meter(), 0.0f);
    EXPECT_EQ(run("tap-at " + at(centre.x, fromTop) + "\n"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_EQ(meter(), 1.0f);

    GameObject* slider = driver.find("Meter");
    const Vector2 left = EventSystem::of(driver.engine()).screenCenter(*slider) - Vector2{190.0f, 0.0f};
    const float sliderTop = static_cast<float>(driver.engine().screenHeight()) - left.y;
    EXPECT_EQ(run("drag-at " + at(left.x + 200.0f, sliderTop) + " " + at(left.x, sliderTop) + "\n"),
              ScriptRunner::Status::Finished)
        << runner->error();
    EXPECT_LT(meter(), 0.1f);
}

TEST_F(ScriptRunnerRun, TapIfAndDragIfPassOverWhatCannotBePressed) {
    EXPECT_EQ(run("tap-if Nothing Here\ntap-if Hidden Button\ntap-if Covered\ndrag-if Meter Covered\n"
                  "drag-if Nothing Meter\nframes 1\n"),
              ScriptRunner::Status::Finished)
        << runner->error();
    EXPECT_EQ(frames, 1) << "nothing was pressed, so no frame went by for it";
    EXPECT_EQ(meter(), 0.0f);
    EXPECT_EQ(run("tap-if Play Button\n"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_EQ(meter(), 1.0f);
    EXPECT_EQ(run("drag-if Meter \"Right End\"\n"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_GT(meter(), 0.9f);
}

TEST_F(ScriptRunnerRun, QuitEndsTheRunEarly) {
    EXPECT_EQ(run("frames 2\nquit\ntap Play Button\n"), ScriptRunner::Status::Quit);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(meter(), 0.0f);
}

TEST_F(ScriptRunnerRun, ObjectsThatCannotBePressedStopTheRunWithTheLine) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"frames 1\ntap Nothing Here\ntap Play Button", "script line 2: no object named 'Nothing Here'"},
        {"tap Hidden Button", "script line 1: 'Hidden Button' is not active"},
        {"# covered by another picture\ntap Covered", "script line 2: 'Covered' is not hit-testable"},
        {"frames 1\ndrag Meter Covered", "script line 2: 'Covered' is not hit-testable"},
        {"screenshot shot.png", "script line 1: could not save the screenshot shot.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.script), ScriptRunner::Status::Failed) << c.script;
        EXPECT_NE(runner->error().find(c.message), std::string::npos) << runner->error();
        EXPECT_EQ(runner->beforeFrame(), ScriptRunner::Status::Failed) << "a failed run stays failed";
    }
    EXPECT_EQ(meter(), 0.0f) << "nothing after the failing line ran";
}

} // namespace
} // namespace pw
