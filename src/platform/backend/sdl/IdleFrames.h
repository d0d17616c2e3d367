// When the frames may rest: after a run of frames that drew nothing new and took no input, the program
// waits for input (or a short beat) instead of running at the display's refresh rate.
#pragma once

namespace pw {

class IdleFrames {
public:
    // Frames in a row that drew nothing new and took no input before the frames rest (half a second
    // at 60 frames a second: an animation that pauses between steps is not cut short).
    static constexpr int kQuietFramesBeforeRest = 30;
    // While resting, one frame every this many seconds still runs the game's timers and routines.
    // It stays under the longest step the frame loop allows (0.25 s), so that the game's clock keeps
    // pace with the wall clock while it rests and every timer falls due as it would have.
    static constexpr double kRestBeatSeconds = 0.24;

    // Whether resting is allowed at all (a headless or scripted run never rests: its frames count).
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // One frame ran: whether it drew a new picture and whether input arrived for it.
    void frameDone(bool drewNewPicture, bool tookInput);
    // Input (or anything that may change the screen: a resize, an arriving picture) arrived: the
    // frames run at full rate again from now on.
    void wake();
    // Whether the frames rest now.
    bool resting() const { return enabled_ && quietFrames_ >= kQuietFramesBeforeRest; }

private:
    bool enabled_ = false;
    int quietFrames_ = 0;
};

} // namespace pw
