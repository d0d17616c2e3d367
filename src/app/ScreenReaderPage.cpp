// The screen reader layer's requests run as the game's own presses, at the start of a frame; what
// the layer shows is looked at only after frames that drew something new, since every change it
// shows (a control, a label, a panel) changes the picture as well.
#include "app/ScreenReaderPage.h"

#include "platform/backend/sdl/SdlApp.h"
#include "platform/backend/web/BrowserPage.h"
#include "platform/core/Engine.h"
#include "platform/core/MainThreadQueue.h"
#include "play/OverlayBack.h"

namespace pw {

ScreenReaderPage::ScreenReaderPage(SdlApp& app) : app_(app) {
    BrowserPage::setScreenReaderRequests(
        [this](const std::string& key) {
            app_.engine().mainThreadQueue()->post([this, key] {
                view_.press(app_.engine(), key);
                asked_ = true;
            });
        },
        [this] {
            app_.engine().mainThreadQueue()->post([this] {
                OverlayBack::closeTop(app_.engine());
                asked_ = true;
            });
        });
}

void ScreenReaderPage::afterFrame() {
    const long drawn = app_.renderer().framesDrawn();
    if (drawn == drawn_ && !asked_) return;
    drawn_ = drawn;
    asked_ = false;
    ScreenReaderView::Update update = view_.look(app_.engine());
    if (update.controls) BrowserPage::showControls(*update.controls);
    for (const std::string& line : update.announcements) BrowserPage::announce(line);
}

} // namespace pw
