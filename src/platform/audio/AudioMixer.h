// The audio mixer's exposed parameters in decibels; the master parameter drives the backend.
#pragma once

#include <map>
#include <string>

namespace pw {

class AudioMixer {
public:
    // Name of the parameter that is the master volume.
    static constexpr const char* kMasterParameter = "volume";

    // Sets a parameter; false when the mixer has no parameter of that name.
    static bool SetFloat(const std::string& name, float decibels);
    static bool GetFloat(const std::string& name, float& decibels);
    static void reset();

private:
    static std::map<std::string, float>& params();
};

} // namespace pw
