// libcurl, loaded when the first fetch or upload starts: a run that fetches nothing never
// maps it and the many libraries it pulls in.
#pragma once

#include <curl/curl.h>

#include <string>

namespace pw {

struct CurlLibrary {
    // Typed from the header's own declarations: a call through a pointer is checked as a direct
    // call would be, and a header whose function changed no longer compiles with a stale type.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;

    // The library of that name, loaded (and its global state set up) on the first call; nullptr
    // (with the reason in *error) when it cannot be loaded. Later calls return the same answer.
    // Safe from any thread.
    static const CurlLibrary* get(const std::string& name, std::string* error = nullptr);
    // A new transfer of the library of that name (lib set to it); nullptr, with the reason a
    // caller can show in error, when the library cannot be loaded or the transfer not started.
    static CURL* startTransfer(const std::string& name, const CurlLibrary*& lib, std::string& error);
    // Runs a started transfer with what every transfer of the game shares (no signals, the time
    // limit for connecting and for the whole, a progress callback that may stop it, the error text
    // in errorText, the game's agent) and cleans the handle up; status is the answer's HTTP code
    // (0 without one).
    CURLcode finishTransfer(CURL* curl, long timeoutMs, curl_xferinfo_callback onProgress, void* progressData,
                            char (&errorText)[CURL_ERROR_SIZE], long& status) const;
};

} // namespace pw
