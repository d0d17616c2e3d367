// The rating prompt: counts solved levels and asks for a rating in the app store after 20, then
// every 50, until the player rates or declines.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace pw {

class rateUs : public ComponentOf<rateUs> {
public:
    static constexpr const char* kTypeName = "rateUs";
    static rateUs* Instance() { return _instance; }

    GameObject* rateUsDialog = nullptr;  // the dialog, with a canvas of its own
    int levelsBeforeRate = 20;
    int levelsBetweenRate = 50;
    int levelsWithoutRate = 0;  // negative while waiting; the prompt is due at 0 or above
    std::string keyAskRateUs = "levelsWithoutRateCnt";

    // Registration, the stored counter, the dialog hidden.
    void Awake() override;
    void OnDestroy() override;

    // Counts one solved level and shows the dialog when it is due.
    void checkForRateUsDialog();
    // The dialog's answers: both end the asking; Rate also opens the game's store page (its web
    // page where nothing opens the store's address).
    void Rate();
    void DontRate();
    void closeRateUsDialog();

private:
    void store(int counter);
    static inline rateUs* _instance = nullptr;
};

} // namespace pw
