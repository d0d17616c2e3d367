// The peekword command line: options parsed into a struct, with clear messages for bad usage.
#pragma once

#include "platform/base/Insets.h"
#include "platform/sdk/ads/HouseAdNetwork.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pw {

struct CommandLineOptions {
    std::string dataDir;        // empty: the per-user data folder
    std::string resourcesDir;   // empty: found next to the program or in the working folder
    bool editor = false;
    bool fullscreen = false;    // ask for full screen at start
    bool verbose = false;       // every log line on the terminal, not only errors
    int windowWidth = 540;
    int windowHeight = 960;
    float pixelRatio = 1.0f;    // headless: device pixels per CSS pixel of the screen drawn
    Insets safeArea;            // CSS pixels of the screen kept free of controls (notch, home bar)
    std::string language;       // empty: the system's language
    std::optional<uint32_t> seed;  // seed of the shared random generator
    std::string today;          // YYYY-MM-DD: the day the daily picture is played as; empty: today
    bool headless = false;
    std::optional<long> frames; // frames to run (see the help text)
    std::string screenshot;
    std::string script;
    HouseAdOptions ads;          // the house-advert network: fill rate and load delay
    std::string remoteConfig;   // address of the remote configuration; empty: none (defaults apply)
    std::string collector;      // the makers' collector the records go to with consent; empty: analytics.json's
};

class CommandLine {
public:
    enum class Action { Run, Help, Version, Error };

    struct Result {
        Action action = Action::Run;
        CommandLineOptions options;
        std::string error;  // Action::Error: what was wrong, one line
    };

    // Exit code for a usage error.
    static constexpr int kUsageError = 2;

    // Parses the arguments after the program name. "--name value" and "--name=value" both work.
    static Result parse(const std::vector<std::string>& args);
    static Result parse(int argc, const char* const* argv);
    static std::string helpText();
    static std::string versionText();

    // "WIDTHxHEIGHT" with sizes 1..16384.
    static bool parseWindow(const std::string& text, int& width, int& height);
    // "LEFT,TOP,RIGHT,BOTTOM", each 0..1000.
    static bool parseInsets(const std::string& text, Insets& insets);
    // A pixel ratio 0.25..8.
    static bool parsePixelRatio(const std::string& text, float& ratio);
};

} // namespace pw
