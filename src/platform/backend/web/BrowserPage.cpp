// The game's side of the browser page: the page's frame callback driving the frames, the data
// folder copied out to the browser's storage, level pictures that arrive after the start, and what
// the page asks of the program.
#include "platform/backend/web/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <utility>

namespace pw {

#ifdef __EMSCRIPTEN__

// The page's functions (web/pre.js), each called only when the page has it.
EM_JS(void, peekword_page_persist, (), {
    if (typeof peekwordPersist === "function") peekwordPersist();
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

void BrowserPage::persistDataFolder() { peekword_page_persist(); }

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

#else

bool BrowserPage::active() { return false; }
void BrowserPage::runFrames(std::function<bool()> frame) {
    while (frame()) {
    }
}
void BrowserPage::persistDataFolder() {}
ShareResult BrowserPage::shareText(const std::string&) { return ShareResult::Failed; }
SdlHostPage BrowserPage::host() { return {}; }
bool BrowserPage::pictureArriving(const std::string&) { return false; }
void BrowserPage::firstScreenShown() {}
bool BrowserPage::viewportSize(int&, int&) { return false; }
bool BrowserPage::safeArea(Insets&) { return false; }
bool BrowserPage::prefersReducedMotion() { return false; }
void BrowserPage::setObjectQuery(std::function<std::string(const std::string&)>) {}
void BrowserPage::setLanguageQuery(std::function<std::string()>) {}

#endif

} // namespace pw
