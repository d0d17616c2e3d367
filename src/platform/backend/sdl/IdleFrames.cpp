// When the frames may rest: counts the frames in a row that changed nothing on the screen.
#include "platform/backend/sdl/IdleFrames.h"

namespace pw {

void IdleFrames::setEnabled(bool enabled) {
    enabled_ = enabled;
    quietFrames_ = 0;
}

void IdleFrames::frameDone(bool drewNewPicture, bool tookInput) {
    if (drewNewPicture || tookInput) {
        quietFrames_ = 0;
        return;
    }
    if (quietFrames_ < kQuietFramesBeforeRest) ++quietFrames_;
}

void IdleFrames::wake() { quietFrames_ = 0; }

} // namespace pw
