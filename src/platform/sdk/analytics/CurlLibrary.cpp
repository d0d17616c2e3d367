// libcurl, loaded when the first remote configuration fetch starts; it stays loaded for the rest of
// the run.
#include "platform/sdk/analytics/CurlLibrary.h"

#include "platform/base/SharedLibrary.h"

#include <map>
#include <memory>
#include <mutex>

namespace pw {

namespace {

using Loaded = SharedLibrary::Loaded<CurlLibrary>;

void bindFunctions(SharedLibrary& library, CurlLibrary& f) {
    library.bind("curl_global_init", f.global_init);
    library.bind("curl_easy_init", f.easy_init);
    library.bind("curl_easy_setopt", f.easy_setopt);
    library.bind("curl_easy_perform", f.easy_perform);
    library.bind("curl_easy_getinfo", f.easy_getinfo);
    library.bind("curl_easy_cleanup", f.easy_cleanup);
    library.bind("curl_easy_strerror", f.easy_strerror);
}

std::unique_ptr<Loaded> load(const std::string& name) {
    auto l = std::make_unique<Loaded>(SharedLibrary::load<CurlLibrary>(name, bindFunctions));
    if (l->ok) {
        const CurlLibrary& f = l->functions;
        const CURLcode code = f.global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            l->ok = false;
            l->error = std::string("libcurl could not start: ") + f.easy_strerror(code);
        }
    }
    return l;
}

} // namespace

const CurlLibrary* CurlLibrary::get(const std::string& name, std::string* error) {
    // Setting up libcurl's global state is not safe alongside other threads using it, so loading
    // happens under one lock.
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Loaded>> libraries;
    std::lock_guard lock(mutex);
    auto& loaded = libraries[name];
    if (!loaded) loaded = load(name);
    return loaded->get(error);
}

CURL* CurlLibrary::startTransfer(const std::string& name, const CurlLibrary*& lib, std::string& error) {
    std::string whyNot;
    lib = get(name, &whyNot);
    if (!lib) {
        error = "libcurl could not be loaded (" + whyNot + ")";
        return nullptr;
    }
    CURL* curl = lib->easy_init();
    if (!curl) error = "libcurl could not start a transfer";
    return curl;
}

CURLcode CurlLibrary::finishTransfer(CURL* curl, long timeoutMs, curl_xferinfo_callback onProgress,
                                     void* progressData, char (&errorText)[CURL_ERROR_SIZE], long& status) const {
    easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    easy_setopt(curl, CURLOPT_XFERINFODATA, progressData);
    easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    easy_setopt(curl, CURLOPT_USERAGENT, "peekword/" PEEKWORD_VERSION);
    const CURLcode code = easy_perform(curl);
    status = 0;
    easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    easy_cleanup(curl);
    return code;
}

} // namespace pw
