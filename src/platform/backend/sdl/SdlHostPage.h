// What a page around the SDL program (the browser's) reports to it and is told by it; every hook
// is empty on the desktop, where the window is the whole story.
#pragma once

#include "platform/base/Insets.h"
#include "platform/core/SystemBackend.h"

#include <functional>
#include <string>

namespace pw {

struct SdlHostPage {
    // The page's size in CSS pixels, or false when it has none.
    std::function<bool(int& width, int& height)> viewportSize;
    // The page's safe-area insets in CSS pixels, or false when it reports none.
    std::function<bool(Insets& insets)> safeArea;
    // A frame saved files in the data folder: the page copies them out to where they are kept.
    std::function<void()> dataFolderChanged;
    // Whether a picture's (or a sound's) content is still on its way to the page (nothing to draw
    // or play yet).
    std::function<bool(const std::string& file)> pictureArriving;
    // Offers a text to share through the page (its share sheet or clipboard); done learns how it
    // ended. With a page, the page's answer is the whole story: SDL's own clipboard would keep the
    // text inside the program.
    std::function<void(const std::string& text, ShareDone done)> shareText;
    // Fetches every level picture not here yet and keeps it for offline play; empty where the
    // pictures are always at hand.
    std::function<bool()> keepEveryPicture;
};

} // namespace pw
