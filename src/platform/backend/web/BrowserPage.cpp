// The game's side of the browser page: the page's frame callback driving the frames, the data
// folder copied out to the browser's storage, level pictures that arrive after the start, and what
// the page asks of the program.
#include "platform/backend/web/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/backend/sdl/IdleFrames.h"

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
// 2: the share sheet was asked for, 1: the text went to the clipboard, 0: neither is there.
EM_JS(int, peekword_page_share_text, (const char* text), {
    const value = UTF8ToString(text);
    if (navigator.share) {
        navigator.share({text: value}).catch(function() {});
        return 2;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(value).catch(function() {});
        return 1;
    }
    return 0;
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

ShareResult BrowserPage::shareText(const std::string& text) {
    switch (peekword_page_share_text(text.c_str())) {
    case 2: return ShareResult::Sheet;
    case 1: return ShareResult::Copied;
    default: return ShareResult::Failed;
    }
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
ShareResult BrowserPage::shareText(const std::string&) { return ShareResult::Failed; }
SdlHostPage BrowserPage::host() { return {}; }
bool BrowserPage::pictureArriving(const std::string&) { return false; }
void BrowserPage::firstScreenShown() {}
bool BrowserPage::viewportSize(int&, int&) { return false; }
bool BrowserPage::safeArea(Insets&) { return false; }
void BrowserPage::setObjectQuery(std::function<std::string(const std::string&)>) {}
void BrowserPage::setLanguageQuery(std::function<std::string()>) {}

#endif

} // namespace pw
