// The master-volume control: the slider's value is the linear gain of every sound the game plays.
#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/storage/AssetLoader.h"

namespace pw {

class Slider;

class volumeSettings : public ComponentOf<volumeSettings> {
public:
    static constexpr const char* kTypeName = "volumeSettings";
    // At or below this gain the icon shows silence.
    static constexpr double kSilentBelow = 0.001;

    AudioMixer audioMixer;  // the engine's mixer; its parameter "volume" is the master gain in dB
    Slider* volumeSlider = nullptr;
    GameObject* volumeIconObject = nullptr;
    SpriteRef iconVolumeNone;
    SpriteRef iconVolume;

    // Brings the stored volume to the mixer, the slider and the icon.
    void Start() override;
    // Applies a linear volume to the mixer, shows it and keeps it.
    void SetVolume(float volume);
    void updateIcon(float volume);

    // 20 * log10(volume) in single precision: 1 is 0 dB, 0.1 is -20 dB, 0 is -infinity.
    static float decibelsFor(float volume);
};

} // namespace pw
