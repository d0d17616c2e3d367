// A system backend with a settable language that records opened addresses, resolution requests and shared texts.
#pragma once

#include "platform/backend/SystemBackend.h"

#include <string>
#include <vector>

namespace pw {

class NullSystemBackend : public SystemBackend {
public:
    std::string systemLanguage() override { return language; }
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        return canOpen;
    }
    void requestResolution(int width, int height, bool fullScreen) override {
        requestedWidth = width;
        requestedHeight = height;
        requestedFullScreen = fullScreen;
    }

    ShareResult shareText(const std::string& text) override {
        shared.push_back(text);
        return shareResult;
    }

    std::string language = "English";
    std::vector<std::string> shared;                 // every text offered for sharing
    ShareResult shareResult = ShareResult::Copied;   // as a clipboard
    std::vector<std::string> opened;  // every address asked for, opened or not
    bool canOpen = true;              // false: as a system with nothing to open addresses with
    int requestedWidth = 0, requestedHeight = 0;
    bool requestedFullScreen = false;
};

} // namespace pw
