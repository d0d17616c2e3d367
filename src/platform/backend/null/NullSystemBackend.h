// A system backend with a settable language that records opened addresses, resolution requests and shared texts.
#pragma once

#include "platform/core/SystemBackend.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pw {

class NullSystemBackend : public SystemBackend {
public:
    std::string systemLanguage() override { return language; }
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        const std::string scheme = url.substr(0, url.find(':'));
        return canOpen && std::find(unopenedSchemes.begin(), unopenedSchemes.end(), scheme) == unopenedSchemes.end();
    }
    void requestResolution(int width, int height, bool fullScreen) override {
        requestedWidth = width;
        requestedHeight = height;
        requestedFullScreen = fullScreen;
    }

    // Answers at once with shareResult, or with sharePending keeps the answer for answerShare.
    void shareText(const std::string& text, ShareDone done) override {
        shared.push_back(text);
        if (sharePending)
            pendingShare = std::move(done);
        else
            done(shareResult);
    }
    void answerShare(ShareResult how) {
        ShareDone done = std::move(pendingShare);
        pendingShare = nullptr;
        if (done) done(how);
    }

    std::string language = "English";
    std::vector<std::string> shared;                 // every text offered for sharing
    ShareResult shareResult = ShareResult::Copied;   // as a clipboard
    bool sharePending = false;                       // as a browser page, answering later
    ShareDone pendingShare;
    std::vector<std::string> opened;  // every address asked for, opened or not
    bool canOpen = true;              // false: as a system with nothing to open addresses with
    std::vector<std::string> unopenedSchemes;  // schemes nothing opens here ("market" on a desktop)
    int requestedWidth = 0, requestedHeight = 0;
    bool requestedFullScreen = false;
};

} // namespace pw
