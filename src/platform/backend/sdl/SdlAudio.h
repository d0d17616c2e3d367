// Sound through SDL2_mixer (loaded when the device opens): one-shot clips on free channels and a
// master volume in decibels.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <string>
#include <unordered_map>

namespace pw {

struct SdlMixerLibrary;

class SdlAudio : public AudioBackend {
public:
    explicit SdlAudio(std::string resourcesDir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device (SDL's audio subsystem must be up). Without a device the game stays
    // silent: logged once, every call after that does nothing.
    bool open();
    bool isOpen() const { return open_; }

    void playOneShot(const std::string& clipPath, float volumeScale) override;
    void setMasterVolumeDb(float decibels) override;
    float masterVolume() const { return master_; }
    // Whether a sound is playing now (false while the audio is closed).
    bool playing() const;
    // Whether a sound file's content is still on its way (the browser page fetches the sounds after
    // the first screen): such a sound is not heard yet, and is loaded once it is here.
    void setArriving(std::function<bool(const std::string& file)> arriving) { arriving_ = std::move(arriving); }

    // 10^(dB/20), clamped to 0..1; -80 dB and below is silence.
    static float linearFromDecibels(float decibels);
    // A 0..1 volume as the mixer's 0..MIX_MAX_VOLUME.
    static int mixerVolume(float linear);

private:
    Mix_Chunk* clip(const std::string& path);

    std::string resourcesDir_;
    const SdlMixerLibrary* mix_ = nullptr;  // loaded when the device opens
    bool open_ = false;
    bool initialisedAudio_ = false;
    float master_ = 1.0f;
    std::unordered_map<std::string, Mix_Chunk*> clips_;  // nullptr: could not be loaded
    std::function<bool(const std::string&)> arriving_;
};

} // namespace pw
