// Device queries answered by the current engine and its system backend.
#include "platform/core/Device.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SystemBackend.h"
#include "platform/storage/DataFiles.h"

namespace pw {

// Forwards each device query to the current engine, looked up anew on every call, or to that
// engine's system backend. Most calls have a fallback for when either is absent, such as zero
// sizes, English or a log line, so they also work before an engine exists.
int Device::screenWidth() {
    Engine* e = Engine::current();
    return e ? e->screenWidth() : 0;
}

int Device::screenHeight() {
    Engine* e = Engine::current();
    return e ? e->screenHeight() : 0;
}

void Device::SetResolution(int width, int height, bool fullScreen) {
    Engine* e = Engine::current();
    if (e && e->systemBackend()) e->systemBackend()->requestResolution(width, height, fullScreen);
}

// A non-empty override wins over the backend and needs no engine.
std::string Device::systemLanguage() {
    if (!languageOverride_.empty()) return languageOverride_;
    Engine* e = Engine::current();
    if (e && e->systemBackend()) return e->systemBackend()->systemLanguage();
    return "English";
}

bool Device::OpenURL(const std::string& url) {
    Engine* e = Engine::current();
    if (e && e->systemBackend()) return e->systemBackend()->openURL(url);
    Log::info("open address: " + url);
    return false;
}

void Device::ShareText(const std::string& text, ShareDone done) {
    Engine* e = Engine::current();
    if (e && e->systemBackend()) {
        e->systemBackend()->shareText(text, std::move(done));
        return;
    }
    Log::info("share: no system to share with");
    done(ShareResult::Failed);
}

const std::string& Device::persistentDataPath() { return DataFiles::directory(); }

bool Device::primaryButtonDownThisFrame() {
    Engine* e = Engine::current();
    return e && e->inputRouter() && e->inputRouter()->primaryPressedThisFrame();
}

} // namespace pw
