// The system side of a backend: language, opening addresses, the screen resolution request.
#pragma once

#include <string>

namespace pw {

class SystemBackend {
public:
    virtual ~SystemBackend() = default;
    // The system's preferred language as an English language name ("English", "Norwegian", ...).
    virtual std::string systemLanguage() = 0;
    // Opens an address with the system; false when nothing could open it.
    virtual bool openURL(const std::string& url) = 0;
    // A request to change the window size (and full-screen mode).
    virtual void requestResolution(int width, int height, bool fullScreen) = 0;
};

} // namespace pw
