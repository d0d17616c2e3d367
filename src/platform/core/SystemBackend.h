// The system side of a backend: language, opening addresses, the screen resolution request, sharing text,
// level pictures that a page fetches as they are needed.
#pragma once

#include <functional>
#include <string>

namespace pw {

// How a text was handed on for sharing: not at all, to the clipboard, or to the system's share
// sheet. The numbers are the ones the share event records.
enum class ShareResult { Failed = 0, Copied = 1, Sheet = 2 };
// Told once how a share ended: at once, or later (a browser's share sheet and clipboard answer
// only after the page asked them), then always on the main thread at the start of a frame.
using ShareDone = std::function<void(ShareResult)>;

class SystemBackend {
public:
    virtual ~SystemBackend() = default;
    // The system's preferred language as an English language name ("English", "Norwegian", ...).
    virtual std::string systemLanguage() = 0;
    // Opens an address with the system; false when nothing could open it.
    virtual bool openURL(const std::string& url) = 0;
    // A request to change the window size (and full-screen mode).
    virtual void requestResolution(int width, int height, bool fullScreen) = 0;
    // Offers a text to share: the system's share sheet where there is one, else the clipboard;
    // done learns how it ended (Copied only once the text is on a clipboard the system shares).
    virtual void shareText(const std::string& text, ShareDone done) {
        (void)text;
        done(ShareResult::Failed);
    }
    // Whether the level pictures arrive as play needs them (a browser page), so that the player may
    // ask to keep every one for offline play; false where every picture is always at hand.
    virtual bool picturesFetchedAsNeeded() const { return false; }
    // Asks for every level picture not here yet, kept for offline play (the page shows its
    // progress); false where there is nothing to fetch.
    virtual bool keepEveryPictureOffline() { return false; }
};

} // namespace pw
