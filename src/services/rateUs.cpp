// The rating prompt's dialog and counter, kept in the preference store after every change.
#include "services/rateUs.h"

#include "platform/base/Log.h"
#include "platform/core/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "services/RatingCounter.h"

#include <optional>

namespace pw {

void rateUs::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void rateUs::Awake() {
    // The counter is read as the scene is created, before any component starts: a start that moves
    // on from a level solved before the game was left counts that level on the stored counter.
    _instance = this;
    PreferenceStore& prefs = PreferenceStore::current();
    std::optional<int> stored;
    if (prefs.HasKey(keyAskRateUs)) stored = prefs.GetInt(keyAskRateUs);
    levelsWithoutRate = RatingCounter::initial(stored, levelsBeforeRate);
    if (rateUsDialog) rateUsDialog->SetActive(false);
}

void rateUs::store(int counter) {
    levelsWithoutRate = counter;
    PreferenceStore::current().SetInt(keyAskRateUs, counter);
}

void rateUs::checkForRateUsDialog() {
    const RatingCounter::Step step = RatingCounter::countLevel(levelsWithoutRate, levelsBetweenRate);
    store(step.counted);
    Log::info("Levels until Rate Dialog " + std::to_string(step.counted));
    if (!step.prompt) return;
    if (rateUsDialog) rateUsDialog->SetActive(true);
    Canvas::setEnabledOn(rateUsDialog, true);
    store(step.next);
}

void rateUs::Rate() {
    store(RatingCounter::kAnswered);
    closeRateUsDialog();
    const std::string address = RatingCounter::storeAddress(Device::identifier());
    if (Device::OpenURL(address)) return;
    // Without an app store (a desktop) nothing opens the store's address: its listing's web page
    // opens instead, so that "Rate now" never does nothing.
    const std::string listing = RatingCounter::storeListingAddress(Device::identifier());
    Log::info("The store page " + address + " cannot be opened on this system; opening " + listing);
    if (!Device::OpenURL(listing)) Log::info("The store listing " + listing + " cannot be opened either");
}

void rateUs::DontRate() {
    closeRateUsDialog();
    store(RatingCounter::kAnswered);
}

void rateUs::closeRateUsDialog() {
    Canvas::setEnabledOn(rateUsDialog, false);
    if (rateUsDialog) rateUsDialog->SetActive(false);
}

} // namespace pw
