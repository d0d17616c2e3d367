// Plays sound clips once through the engine's audio backend, at a volume scale.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/ComponentRegistry.h"

namespace pw {

class AudioSource : public ComponentOf<AudioSource> {
public:
    static constexpr const char* kTypeName = "AudioSource";

    AudioClip clip;
    float volume = 1.0f;

    // Plays the clip once on top of anything playing; volumeScale multiplies the source volume.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void Play() { PlayOneShot(clip, 1.0f); }
};

} // namespace pw
