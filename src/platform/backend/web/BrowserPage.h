// The game's side of the browser page: the page's frame callback driving the frames, the data
// folder copied out to the browser's storage, level pictures that arrive after the start, and what
// the page asks of the program (scene objects for tools, the language of its own notices), and the
// screen reader's layer over the canvas (its controls, its announcements, its presses and Back).
// On the desktop none of this applies: active() is false and the rest does nothing.
#pragma once

#include "platform/backend/sdl/SdlHostPage.h"
#include "platform/base/Insets.h"
#include "platform/core/SystemBackend.h"

#include <functional>
#include <string>

namespace pw {

class BrowserPage {
public:
    // The data folder inside the page's file system, kept in the browser's storage (the page
    // loads it before the program starts).
    static constexpr const char* kDataDir = "/data";
    // The resources folder inside the page's file system.
    static constexpr const char* kResourcesDir = "/resources";

    // Whether the program runs in a browser page.
    static bool active();
    // Hands the frames to the page: frame() runs once per display refresh until it returns
    // false. In the browser this call does not return.
    static void runFrames(std::function<bool()> frame);
    // The frames rest (a frame every rest beat, on a timer) or run at the display's refresh rate
    // (requestAnimationFrame); the page wakes them on input (restFrames, web/rest.js).
    // While the frames rest and no sound plays the page also lets its sound output sleep.
    static void restFrames(bool resting, bool soundPlaying);
    // Whether the page woke the frames since the last call (input, an arriving picture, a resize).
    static bool takeWake();
    // Fetches every level picture not here yet and keeps it for offline play (the page shows its
    // progress); true in a page.
    static bool keepEveryPicture();
    // What the page's peekword_upcoming_categories() answers: a JSON array of the category folders
    // of the level in play and of the next levels on the list, so that the page fetches those
    // pictures first.
    static void setUpcomingQuery(std::function<std::string()> query);
    // Copies the data folder out to the browser's storage (one copy at a time; a request during
    // a copy starts another one after it).
    static void persistDataFolder();
    // Whether the picture file is one whose content the page is still fetching; the page fetches
    // it (and its package) next.
    static bool pictureArriving(const std::string& file);
    // Tells the page that the program's first screen past the start is drawn whole, so that its
    // loading screen goes (once; later calls do nothing).
    static void firstScreenShown();
    // The page's size in CSS pixels, or false when unknown.
    static bool viewportSize(int& width, int& height);
    // The safe-area insets the page reports (env(safe-area-inset-*): notch, rounded corners, home
    // indicator) in CSS pixels, or false outside a page.
    static bool safeArea(Insets& insets);
    // Whether the page's system asks for reduced motion (prefers-reduced-motion: reduce); false
    // outside the browser.
    static bool prefersReducedMotion();
    // Offers a text to share: the page's share sheet (navigator.share) where it has one, else (or
    // when the sheet is refused) its clipboard; done learns, in a later frame, whether the text was
    // shared, copied, or neither (outside a page, no access, or a write the browser refused).
    static void shareText(const std::string& text, ShareDone done);
    // The page as the SDL program sees it: its size, safe area, storage, arriving pictures and
    // share; every hook empty outside a page.
    static SdlHostPage host();
    // What the page's peekwordDescribe(name) answers (a JSON text about a scene object), for
    // tools that drive the page from outside.
    static void setObjectQuery(std::function<std::string(const std::string&)> query);
    // What the page's peekword_language() answers: the language the game plays in (the name of its
    // localization file), so that the page's own notices speak it too; empty while unknown.
    static void setLanguageQuery(std::function<std::string()> query);

    // The makers' collector the page's analytics.json names (the build's --collector, read by the
    // page before the program starts); empty when it names none, and outside a page.
    static std::string collector();

    // The screen reader's layer over the canvas (web/access.js): the controls to lay over it, as
    // the program's JSON of them, and a line for its polite live region.
    static void showControls(const std::string& json);
    static void announce(const std::string& text);
    // What the layer asks of the program: a press of the control given under a key, and the
    // history's Back while an overlay is open. Each is called from the page's event, between
    // frames; the program runs it in its next frame.
    static void setScreenReaderRequests(std::function<void(const std::string& key)> press, std::function<void()> back);
};

} // namespace pw
