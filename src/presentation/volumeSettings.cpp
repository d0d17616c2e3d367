// Master volume: the mixer's decibels from the slider's linear value, the icon, and the stored value.
#include "presentation/volumeSettings.h"

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/GameGlobalManger.h"

#include <cmath>

namespace pw {

float volumeSettings::decibelsFor(float volume) { return 20.0f * std::log10(volume); }

void volumeSettings::Start() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    const float stored = store->masterVolume;
    SetVolume(stored);
    if (volumeSlider) volumeSlider->setValue(stored);
    updateIcon(stored);
}

void volumeSettings::SetVolume(float volume) {
    // The mixer clamps -infinity (a volume of 0) to its silent end.
    audioMixer.SetFloat(AudioMixer::kMasterParameter, decibelsFor(volume));
    updateIcon(volume);
    if (GameGlobalManger* store = GameGlobalManger::Instance()) {
        store->masterVolume = volume;
        store->Save();
    }
}

void volumeSettings::updateIcon(float volume) {
    Image* icon = volumeIconObject ? volumeIconObject->GetComponent<Image>() : nullptr;
    if (!icon) return;
    icon->sprite = static_cast<double>(volume) <= kSilentBelow ? iconVolumeNone : iconVolume;
}

} // namespace pw
