// An audio backend that plays nothing and records what it was asked to play.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <string>
#include <utility>
#include <vector>

namespace pw {

class NullAudioBackend : public AudioBackend {
public:
    void playOneShot(const std::string& clipPath, float volumeScale) override { played.emplace_back(clipPath, volumeScale); }
    void setMasterVolumeDb(float decibels) override { masterDb = decibels; }

    std::vector<std::pair<std::string, float>> played;
    float masterDb = 0.0f;
};

} // namespace pw
