// The sound side of a backend: one-shot clips and the master volume.
#pragma once

#include <string>

namespace pw {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Plays the clip file once at volumeScale (0..1) on top of whatever plays.
    virtual void playOneShot(const std::string& clipPath, float volumeScale) = 0;
    // Sets the master volume in decibels (0 = full, -80 = silent).
    virtual void setMasterVolumeDb(float decibels) = 0;
};

} // namespace pw
