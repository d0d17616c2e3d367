// The system side on SDL: preferred language, opening addresses, window size requests, sharing text.
#pragma once

#include "platform/core/SystemBackend.h"

#include <SDL.h>

#include <functional>
#include <string>

namespace pw {

class SdlSystem : public SystemBackend {
public:
    // window may be nullptr (offscreen runs): size requests are then only logged.
    explicit SdlSystem(SDL_Window* window = nullptr) : window_(window) {}

    std::string systemLanguage() override;
    bool openURL(const std::string& url) override;
    void requestResolution(int width, int height, bool fullScreen) override;
    // The page's share (its share sheet or clipboard) where the program runs in one, else SDL's
    // clipboard.
    void shareText(const std::string& text, ShareDone done) override;

    // The English name of a language code ("en", "nb", "pt-BR" ...), "Unknown" when not known.
    static std::string languageName(const std::string& code);
    // The scheme of an address in lower case ("market" for "market://details?id=..."), empty when
    // the address does not start with a valid scheme.
    static std::string schemeOf(const std::string& url);
    // Web and file addresses go to the system's opener as they are; any other scheme is opened
    // only where an application has registered for it.
    static bool needsRegisteredHandler(const std::string& scheme);
    // The per-user data folder for the game (created by SDL), empty when none is available.
    static std::string defaultDataDir();
    // A window message with one button (before or without the game's own window); false when
    // the system cannot show one (no display).
    static bool showMessage(const std::string& title, const std::string& text);

    // The page's way of sharing a text, tried before SDL's clipboard (empty on the desktop).
    void setPageShare(std::function<void(const std::string&, ShareDone)> share) { pageShare_ = std::move(share); }
    // The page's fetch of every level picture for offline play (empty on the desktop).
    void setPageKeepPictures(std::function<bool()> keep) { pageKeepPictures_ = std::move(keep); }
    bool picturesFetchedAsNeeded() const override { return static_cast<bool>(pageKeepPictures_); }
    bool keepEveryPictureOffline() override { return pageKeepPictures_ && pageKeepPictures_(); }

private:
    // Whether the desktop has an application for the scheme (asks xdg-mime on Linux).
    static bool hasSchemeHandler(const std::string& scheme);

    SDL_Window* window_ = nullptr;
    std::function<void(const std::string&, ShareDone)> pageShare_;
    std::function<bool()> pageKeepPictures_;
};

} // namespace pw
