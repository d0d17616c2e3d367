// A new player's way through every screen of the game, for the layout check: the privacy dialog, the
// tutorial's steps 1 to 7, a level, a wrong answer, the completion panel with and without a bonus to
// claim, both store pages, a house advert, both menu pages, the gallery, the daily picture's result and
// the rating dialog. At each it hands the screen to a visitor.
#pragma once

#include <functional>
#include <string>

namespace pw {

class SdlApp;

class LayoutTour {
public:
    using Visit = std::function<void(const std::string& state)>;

    LayoutTour(SdlApp& app, Visit visit) : app_(app), visit_(std::move(visit)) {}

    // Goes through every state from the game's first start; false with a message when a step could
    // not be taken (a control missing or covered).
    bool run(std::string& error);

private:
    bool frames(int count);
    bool seconds(float s);
    bool tap(const std::string& name);
    bool look(const std::string& state);
    bool solve();
    bool fillWrongly();
    bool takeAllBack();
    bool tapTilesUntilOutOfReveals();

    SdlApp& app_;
    Visit visit_;
    std::string error_;
};

} // namespace pw
