// Mute switch: keeps the volume in its own preference key, sets the master volume and the slider.
#include "presentation/MuteToggle.h"

#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "presentation/volumeSettings.h"
#include "state/GameGlobalManger.h"
#include "state/StoredValues.h"

namespace pw {

// Switches between silence and the volume kept in the preferences, judging silence by the stored
// master volume, so a slider pulled down to nothing counts as muted too. Without the game state
// the sound counts as on.
bool MuteToggle::muted() const {
    const GameGlobalManger* store = GameGlobalManger::Instance();
    return store && static_cast<double>(store->masterVolume) <= volumeSettings::kSilentBelow;
}

void MuteToggle::Toggle() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store || !settings) return;
    PreferenceStore& prefs = PreferenceStore::current();
    float next = 0.0f;
    if (muted()) {
        next = StoredValues::volume(kVolumeBeforeMuteKey, prefs.GetFloat(kVolumeBeforeMuteKey, kDefaultVolume),
                                    kDefaultVolume);
        if (static_cast<double>(next) <= volumeSettings::kSilentBelow) next = kDefaultVolume;
    } else {
        prefs.SetFloat(kVolumeBeforeMuteKey, store->masterVolume);
    }
    settings->SetVolume(next);
    if (slider) slider->SetValueWithoutNotify(next);
}

} // namespace pw
