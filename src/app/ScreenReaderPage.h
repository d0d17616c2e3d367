// The browser page's screen reader layer, joined to the game: after each frame that drew something
// new, the reachable controls (when they changed) and the announcements go to the page; the
// layer's presses and the history's Back come back as presses in the next frame.
#pragma once

#include "play/ScreenReaderView.h"

namespace pw {

class SdlApp;

class ScreenReaderPage {
public:
    // Takes the page's requests for the program's game from now on.
    explicit ScreenReaderPage(SdlApp& app);
    // Called after each frame of the page.
    void afterFrame();

private:
    SdlApp& app_;
    ScreenReaderView view_;
    long drawn_ = -1;
    bool asked_ = false;  // a request of the page's ran since the last look
};

} // namespace pw
