// The rating prompt's counter: how a solved level moves it and when the prompt is due.
#pragma once

#include <optional>
#include <string>

namespace pw {

class RatingCounter {
public:
    // The counter of a player who has rated or declined: 99999 levels away from another prompt.
    static constexpr int kAnswered = -99999;
    // The store page of the game on the phone's app store.
    static constexpr const char* kStorePagePrefix = "market://details?id=";
    // The same store listing as a web page, for a system where no program opens the store's address.
    static constexpr const char* kStoreListingPrefix = "https://play.google.com/store/apps/details?id=";

    // The counter at start: the stored value, or -levelsBeforeRate on a new installation.
    static int initial(std::optional<int> stored, int levelsBeforeRate);

    struct Step {
        int counted = 0;     // the counter after this level, as logged
        bool prompt = false; // the dialog is due now
        int next = 0;        // the counter to keep (reset to -levelsBetweenRate after a prompt)
    };
    // One solved level: the counter goes up by one; at 0 or above the prompt is due and the
    // counter starts again at -levelsBetweenRate.
    static Step countLevel(int counter, int levelsBetweenRate);

    // "market://details?id=" followed by the package identifier.
    static std::string storeAddress(const std::string& packageIdentifier);
    // The store listing's web page (https) of the package.
    static std::string storeListingAddress(const std::string& packageIdentifier);
};

} // namespace pw
