// When the frames rest: only after a run of frames that drew nothing new and took no input, only
// where resting is allowed, and never past an input, a new picture or a wake.
#include "platform/backend/sdl/IdleFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

// A frame as the frame loop reports it: 'q' drew nothing new and took no input, 'd' drew a new
// picture, 'i' took input, 'w' the page woke the frames before it (an arriving picture, a touch).
TEST(IdleFrames, RestsOnlyAfterEnoughQuietFrames) {
    const std::string quiet(IdleFrames::kQuietFramesBeforeRest, 'q');
    const std::string almost(IdleFrames::kQuietFramesBeforeRest - 1, 'q');
    struct Case {
        const char* what;
        bool enabled;
        std::string frames;
        bool resting;
    };
    const std::vector<Case> cases = {
        {"a fresh start", true, "", false},
        {"one quiet frame short", true, almost, false},
        {"enough quiet frames", true, quiet, true},
        {"many quiet frames", true, quiet + quiet + quiet, true},
        {"a new picture after resting", true, quiet + "d", false},
        {"input after resting", true, quiet + "i", false},
        {"a wake after resting", true, quiet + "w", false},
        {"a new picture in the middle starts the count again", true, almost + "d" + almost, false},
        {"input in the middle starts the count again", true, almost + "i" + almost, false},
        {"quiet again after the input", true, quiet + "i" + quiet, true},
        {"not allowed (headless, scripted)", false, quiet + quiet, false},
    };
    for (const Case& c : cases) {
        IdleFrames idle;
        idle.setEnabled(c.enabled);
        for (char f : c.frames) {
            if (f == 'w') idle.wake();
            else idle.frameDone(f == 'd', f == 'i');
        }
        EXPECT_EQ(idle.resting(), c.resting) << c.what;
    }
}

TEST(IdleFrames, TheRestBeatKeepsTheGameClockOnTheWallClock) {
    // The frame loop clamps a step to 0.25 s: a beat longer than that would slow the game's clock.
    EXPECT_LT(IdleFrames::kRestBeatSeconds, 0.25);
    EXPECT_GT(IdleFrames::kRestBeatSeconds, 1.0 / 60.0);
}

} // namespace
} // namespace pw
