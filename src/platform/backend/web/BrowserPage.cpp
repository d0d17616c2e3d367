// The game's side of the browser page: the page's frame callback driving the frames, the data
// folder copied out to the browser's storage, level pictures that arrive after the start, and what
// the page asks of the program, and the screen reader's layer.
#include "platform/backend/web/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/backend/sdl/IdleFrames.h"
#include "platform/core/MainThreadQueue.h"

#include <cstdlib>
#include <map>
#include <utility>

namespace pw {

#ifdef __EMSCRIPTEN__

// The page's functions (web/pre.js), each called only when the page has it.
EM_JS(void, peekword_page_persist, (), {
    if (typeof peekwordPersist === "function") peekwordPersist();
});
// After every save the page looks again which categories play needs next.
EM_JS(void, peekword_page_follow_play, (), {
    if (typeof peekwordPicturesFollowPlay === "function") peekwordPicturesFollowPlay();
});
EM_JS(int, peekword_page_picture_arriving, (const char* file), {
    return typeof peekwordPictureArriving === "function" && peekwordPictureArriving(UTF8ToString(file)) ? 1 : 0;
});
EM_JS(void, peekword_page_first_screen, (), {
    if (typeof peekwordFirstScreenShown === "function") peekwordFirstScreenShown();
});
// Hands the text to the share sheet, or (without one, or when it is refused or dismissed) to the
// clipboard, and tells peekword_share_done(id, how) once the browser has answered: 2 shared, 1 on
// the clipboard, 0 neither (no access, or a write the browser refused), and then the page shows
// the text selected, for the player to copy by hand (web/notices.js).
EM_JS(void, peekword_page_share_text, (const char* text, int id), {
    const value = UTF8ToString(text);
    const done = function(how) {
        if (how === 0 && typeof peekwordNotice === "function") peekwordNotice("share", {selectable: value});
        Module["ccall"]("peekword_share_done", null, ["number", "number"], [id, how]);
    };
    const copy = function() {
        if (!navigator.clipboard || !navigator.clipboard.writeText) return done(0);
        try {
            navigator.clipboard.writeText(value).then(function() { done(1); }, function() { done(0); });
        } catch (e) {
            done(0);
        }
    };
    if (!navigator.share) return copy();
    try {
        navigator.share({text: value}).then(function() { done(2); }, copy);
    } catch (e) {
        copy();
    }
});
EM_JS(void, peekword_page_controls, (const char* json), {
    if (typeof peekwordAccessControls === "function") peekwordAccessControls(UTF8ToString(json));
});
EM_JS(void, peekword_page_announce, (const char* text), {
    if (typeof peekwordAccessAnnounce === "function") peekwordAccessAnnounce(UTF8ToString(text));
});
// A request of the page's that a frame must follow, also where the page lets idle frames go.
EM_JS(void, peekword_page_frame_wanted, (), {
    if (typeof peekwordFrameWanted === "function") peekwordFrameWanted();
});
// The collector web/upload.js read from the page's analytics.json, as a text the caller frees; null
// without one.
EM_JS(char*, peekword_page_collector, (), {
    var address = typeof peekwordUploadCollector === "function" ? peekwordUploadCollector() : "";
    if (!address) return 0;
    var length = lengthBytesUTF8(address) + 1;
    var text = _malloc(length);
    stringToUTF8(address, text, length);
    return text;
});
EM_JS(int, peekword_page_width, (), { return window.innerWidth | 0; });
EM_JS(int, peekword_page_height, (), { return window.innerHeight | 0; });
// Side 0..3: left, top, right, bottom, from the page's element that carries the insets as padding.
EM_JS(float, peekword_page_safe_inset, (int side), {
    var e = document.getElementById("safe-area");
    if (!e) return 0;
    var s = getComputedStyle(e);
    var v = [s.paddingLeft, s.paddingTop, s.paddingRight, s.paddingBottom][side];
    return parseFloat(v) || 0;
});
// Whether the page's system asks for less motion (the CSS media feature prefers-reduced-motion).
EM_JS(int, peekword_page_reduced_motion, (), {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

namespace {
std::function<bool()>& frameFunction() {
    static std::function<bool()> f;
    return f;
}

std::function<std::string(const std::string&)>& objectQuery() {
    static std::function<std::string(const std::string&)> q;
    return q;
}

std::function<std::string()>& languageQuery() {
    static std::function<std::string()> q;
    return q;
}

std::function<void(const std::string&)>& pressRequest() {
    static std::function<void(const std::string&)> f;
    return f;
}

std::function<void()>& backRequest() {
    static std::function<void()> f;
    return f;
}

void runFrame() {
    if (!frameFunction()()) emscripten_cancel_main_loop();
}
} // namespace

bool BrowserPage::active() { return true; }

void BrowserPage::runFrames(std::function<bool()> frame) {
    frameFunction() = std::move(frame);
    // 0: the browser's own refresh rate (requestAnimationFrame); true: main's caller stops here.
    emscripten_set_main_loop(runFrame, 0, true);
}

void BrowserPage::persistDataFolder() {
    peekword_page_persist();
    peekword_page_follow_play();
}

// The page learns whether the frames rest, so that its listeners know when to wake them.
EM_JS(void, peekword_page_rest, (int resting, int sound), {
    if (typeof peekwordRest === "function") peekwordRest(resting !== 0, sound !== 0);
});

namespace {
bool& framesResting() {
    static bool resting = false;
    return resting;
}

bool& soundWasPlaying() {
    static bool playing = false;
    return playing;
}

bool& wakeAsked() {
    static bool asked = false;
    return asked;
}

void runAtRefreshRate() { emscripten_set_main_loop_timing(EM_TIMING_RAF, 1); }
} // namespace

void BrowserPage::restFrames(bool resting, bool soundPlaying) {
    if (resting == framesResting() && soundPlaying == soundWasPlaying()) return;
    soundWasPlaying() = soundPlaying;
    if (resting != framesResting()) {
        framesResting() = resting;
        if (resting) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, static_cast<int>(IdleFrames::kRestBeatSeconds * 1000.0));
        else runAtRefreshRate();
    }
    peekword_page_rest(resting ? 1 : 0, soundPlaying ? 1 : 0);
}

bool BrowserPage::takeWake() { return std::exchange(wakeAsked(), false); }

EM_JS(int, peekword_page_keep_every_picture, (), {
    if (typeof peekwordKeepEveryPicture !== "function") return 0;
    peekwordKeepEveryPicture();
    return 1;
});

namespace {
std::function<std::string()>& upcomingQuery() {
    static std::function<std::string()> q;
    return q;
}
} // namespace

bool BrowserPage::keepEveryPicture() { return peekword_page_keep_every_picture() != 0; }

void BrowserPage::setUpcomingQuery(std::function<std::string()> query) { upcomingQuery() = std::move(query); }

// Called by the page (web/pictures-wanted.js); valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* peekword_upcoming_categories() {
    static std::string answer;
    answer = upcomingQuery() ? upcomingQuery()() : std::string("[]");
    return answer.c_str();
}

// Called by the page (web/rest.js) on input, a resize or an arriving picture while the frames rest.
extern "C" EMSCRIPTEN_KEEPALIVE void peekword_wake() {
    wakeAsked() = true;
    if (!framesResting()) return;
    framesResting() = false;
    runAtRefreshRate();
}

namespace {
// The shares the page has not answered yet, by the number the page answers with.
std::map<int, ShareDone>& sharesAsked() {
    static std::map<int, ShareDone> asked;
    return asked;
}
} // namespace

void BrowserPage::shareText(const std::string& text, ShareDone done) {
    static int lastId = 0;
    const int id = ++lastId;
    sharesAsked()[id] = std::move(done);
    peekword_page_share_text(text.c_str(), id);
}

// Called by the page (peekword_page_share_text) when the browser has answered a share: the answer
// goes to the main thread's next frame, never into the middle of the call that asked.
extern "C" EMSCRIPTEN_KEEPALIVE void peekword_share_done(int id, int how) {
    auto it = sharesAsked().find(id);
    if (it == sharesAsked().end()) return;
    ShareDone done = std::move(it->second);
    sharesAsked().erase(it);
    const ShareResult result = how == 2 ? ShareResult::Sheet : how == 1 ? ShareResult::Copied : ShareResult::Failed;
    if (auto queue = MainThreadQueue::current())
        queue->post([done, result] { done(result); });
    else
        done(result);
}

SdlHostPage BrowserPage::host() {
    SdlHostPage page;
    page.viewportSize = viewportSize;
    page.safeArea = safeArea;
    page.dataFolderChanged = persistDataFolder;
    page.pictureArriving = pictureArriving;
    page.shareText = shareText;
    page.keepEveryPicture = keepEveryPicture;
    return page;
}

bool BrowserPage::pictureArriving(const std::string& file) {
    return peekword_page_picture_arriving(file.c_str()) != 0;
}

void BrowserPage::firstScreenShown() {
    static bool told = false;
    if (told) return;
    told = true;
    peekword_page_first_screen();
}

bool BrowserPage::viewportSize(int& width, int& height) {
    width = peekword_page_width();
    height = peekword_page_height();
    return width > 0 && height > 0;
}

bool BrowserPage::prefersReducedMotion() { return peekword_page_reduced_motion() != 0; }

bool BrowserPage::safeArea(Insets& insets) {
    insets = {peekword_page_safe_inset(0), peekword_page_safe_inset(1), peekword_page_safe_inset(2),
              peekword_page_safe_inset(3)};
    return true;
}

void BrowserPage::setObjectQuery(std::function<std::string(const std::string&)> query) {
    objectQuery() = std::move(query);
}

// Called by the page (web/pre.js peekwordDescribe); the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* peekword_describe(const char* name) {
    static std::string answer;
    answer = objectQuery() ? objectQuery()(name ? name : "") : std::string("{}");
    return answer.c_str();
}

void BrowserPage::setLanguageQuery(std::function<std::string()> query) { languageQuery() = std::move(query); }

// Called by the page (web/notices.js) before it shows a notice; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* peekword_language() {
    static std::string answer;
    answer = languageQuery() ? languageQuery()() : std::string();
    return answer.c_str();
}

std::string BrowserPage::collector() {
    char* text = peekword_page_collector();
    if (!text) return {};
    std::string address = text;
    std::free(text);
    return address;
}

void BrowserPage::showControls(const std::string& json) { peekword_page_controls(json.c_str()); }

void BrowserPage::announce(const std::string& text) { peekword_page_announce(text.c_str()); }

void BrowserPage::setScreenReaderRequests(std::function<void(const std::string&)> press, std::function<void()> back) {
    pressRequest() = std::move(press);
    backRequest() = std::move(back);
}

// Called by the page (web/access.js) when the screen reader presses a control of the layer.
extern "C" EMSCRIPTEN_KEEPALIVE void peekword_press(const char* key) {
    if (pressRequest()) pressRequest()(key ? key : "");
    peekword_page_frame_wanted();
}

// Called by the page (web/access.js) when the history's Back leaves an open overlay's entry.
extern "C" EMSCRIPTEN_KEEPALIVE void peekword_back() {
    if (backRequest()) backRequest()();
    peekword_page_frame_wanted();
}

#else

bool BrowserPage::active() { return false; }
void BrowserPage::runFrames(std::function<bool()> frame) {
    while (frame()) {
    }
}
void BrowserPage::persistDataFolder() {}
void BrowserPage::restFrames(bool, bool) {}
bool BrowserPage::takeWake() { return false; }
bool BrowserPage::keepEveryPicture() { return false; }
void BrowserPage::setUpcomingQuery(std::function<std::string()>) {}
void BrowserPage::shareText(const std::string&, ShareDone done) { done(ShareResult::Failed); }
SdlHostPage BrowserPage::host() { return {}; }
bool BrowserPage::pictureArriving(const std::string&) { return false; }
void BrowserPage::firstScreenShown() {}
bool BrowserPage::viewportSize(int&, int&) { return false; }
bool BrowserPage::safeArea(Insets&) { return false; }
bool BrowserPage::prefersReducedMotion() { return false; }
void BrowserPage::setObjectQuery(std::function<std::string(const std::string&)>) {}
void BrowserPage::setLanguageQuery(std::function<std::string()>) {}
std::string BrowserPage::collector() { return {}; }
void BrowserPage::showControls(const std::string&) {}
void BrowserPage::announce(const std::string&) {}
void BrowserPage::setScreenReaderRequests(std::function<void(const std::string&)>, std::function<void()>) {}

#endif

} // namespace pw
