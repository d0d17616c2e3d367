// The audio mixer's exposed parameters in decibels; the master parameter drives the backend.
#pragma once

#include <map>
#include <string>

namespace pw {

class AudioMixer {
public:
    // Name of the parameter that is the master volume.
    static constexpr const char* kMasterParameter = "volume";

    // The range a parameter holds: -80 dB is silence, +20 dB the loudest boost.
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    // Sets a parameter, clamped to kMinDecibels..kMaxDecibels (a volume of 0 arrives as -infinity,
    // a negative one as not-a-number: both are silence); false when the mixer has no parameter of
    // that name.
    static bool SetFloat(const std::string& name, float decibels);
    static bool GetFloat(const std::string& name, float& decibels);
    static void reset();

private:
    static std::map<std::string, float>& params();
};

} // namespace pw
