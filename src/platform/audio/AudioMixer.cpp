// Mixer parameters, with the master volume handed to the current engine's audio backend.
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace pw {

// Keeps the mixer parameters in one process-wide map that SetFloat, GetFloat and reset share,
// created on first use with the master at 0 dB.
std::map<std::string, float>& AudioMixer::params() {
    static std::map<std::string, float> values{{kMasterParameter, 0.0f}};
    return values;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = params().find(name);
    if (it == params().end()) return false;
    // NaN is tested first because clamp's comparisons would let it through; -infinity becomes -80
    // and 35 becomes 20.
    decibels = std::isnan(decibels) ? kMinDecibels : std::clamp(decibels, kMinDecibels, kMaxDecibels);
    it->second = decibels;
    // The value is already stored, so a missing engine or backend still returns true.
    if (name == kMasterParameter)
        if (Engine* e = Engine::current(); e && e->audioBackend()) e->audioBackend()->setMasterVolumeDb(decibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) {
    auto it = params().find(name);
    if (it == params().end()) return false;
    decibels = it->second;
    return true;
}

void AudioMixer::reset() { params() = {{kMasterParameter, 0.0f}}; }

} // namespace pw
