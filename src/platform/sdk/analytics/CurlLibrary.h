// libcurl, loaded when the first remote configuration fetch starts: a run that fetches nothing never
// maps it and the many libraries it pulls in.
#pragma once

#include <curl/curl.h>

#include <string>

namespace pw {

struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL* curl) = nullptr;
    CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
    void (*easy_cleanup)(CURL* curl) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;

    // The library of that name, loaded (and its global state set up) on the first call; nullptr
    // (with the reason in *error) when it cannot be loaded. Later calls return the same answer.
    // Safe from any thread.
    static const CurlLibrary* get(const std::string& name, std::string* error = nullptr);
};

} // namespace pw
