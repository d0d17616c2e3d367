// The desktop transport of the remote configuration: libcurl on a worker thread per fetch, with a
// time limit, for http://, https:// and file:// addresses. libcurl is loaded when the first fetch
// starts; where it cannot be, fetches fail and say so.
#pragma once

#include "platform/sdk/analytics/ConfigFetcher.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pw {

class CurlConfigFetcher : public ConfigFetcher {
public:
    // Answers larger than this are refused (a configuration is a few keys).
    static constexpr size_t kMaxAnswerBytes = 1 << 20;

    // The library as the system installs it.
    static constexpr const char* kLibraryName = "libcurl.so.4";

    explicit CurlConfigFetcher(std::chrono::milliseconds timeout = std::chrono::seconds(5),
                               std::string libraryName = kLibraryName);
    // Stops the fetches still running (their completions report cancelled) and waits for them.
    ~CurlConfigFetcher() override;

    void fetch(const std::string& url, std::function<void(Result)> done) override;

private:
    Result transfer(const std::string& url);

    std::chrono::milliseconds timeout_;
    std::string libraryName_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

} // namespace pw
