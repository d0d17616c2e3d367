// The command "check-layout": brings up every screen of the game headless at each screen size and
// in each language (LayoutTour), checks it (LayoutInspector) and lists every fault; exit 1 on any.
#pragma once

#include "app/LayoutFault.h"
#include "platform/base/Insets.h"

#include <ostream>
#include <string>
#include <vector>

namespace pw {

class LayoutCheck {
public:
    // A screen to check: pixels, device pixels per CSS pixel, safe-area insets in CSS pixels.
    struct Screen {
        int width = 0;
        int height = 0;
        float ratio = 1.0f;
        Insets safeArea;
        std::string label() const;
    };

    // The phone, tablet and desktop sizes the game is made for; a phone of 1080 x 2340 pixels draws
    // 2.75 of them per CSS pixel, every other size is a window of CSS pixels.
    static std::vector<Screen> defaultScreens();
    static const std::vector<std::string>& languages();

    // args: the words after "check-layout": [--window WxH[@R]]... [--lang NAME] [--safe-area L,T,R,B]
    // [--screenshots DIR] (a picture of every screen checked, named by size, language and state)
    // [--text normal|large] (the player's text size; normal unless told).
    // Each screen and language is checked in a process of its own, so that no state of one game
    // reaches the next.
    static int run(const std::vector<std::string>& args, const std::string& resourcesDir, std::ostream& out,
                   std::ostream& err);

    // One screen in one language, in this process: the faults, or false with a message when the
    // tour could not reach a screen.
    static bool check(const Screen& screen, const std::string& language, const std::string& resourcesDir,
                      std::vector<LayoutFault>& faults, std::string& error, const std::string& screenshots = "",
                      bool largeText = false);

    // "WxH" or "WxH@R".
    static bool parseScreen(const std::string& text, Screen& screen);
};

} // namespace pw
