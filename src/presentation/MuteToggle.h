// The one-tap sound switch: all sound off, and back on at the volume it had before.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class volumeSettings;
class Slider;

class MuteToggle : public ComponentOf<MuteToggle> {
public:
    static constexpr const char* kTypeName = "MuteToggle";
    // Preference key of the volume to return to when the sound is switched on again.
    static constexpr const char* kVolumeBeforeMuteKey = "volumeBeforeMute";
    // The volume sound comes back at when none was kept (or the kept one was silence).
    static constexpr float kDefaultVolume = 0.75f;

    volumeSettings* settings = nullptr;  // configured
    Slider* slider = nullptr;            // configured: moved along, so that it agrees

    // Off when sound plays (its volume kept), else on at the kept volume.
    void Toggle();
    bool muted() const;
};

} // namespace pw
