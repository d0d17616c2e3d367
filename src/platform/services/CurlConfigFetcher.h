// The desktop transport of the remote configuration: libcurl on a worker thread per fetch, with a
// time limit, for http://, https:// and file:// addresses.
#pragma once

#include "platform/services/ConfigFetcher.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace pw {

class CurlConfigFetcher : public ConfigFetcher {
public:
    // Answers larger than this are refused (a configuration is a few keys).
    static constexpr size_t kMaxAnswerBytes = 1 << 20;

    explicit CurlConfigFetcher(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Stops the fetches still running (their completions report cancelled) and waits for them.
    ~CurlConfigFetcher() override;

    void fetch(const std::string& url, std::function<void(Result)> done) override;

private:
    Result transfer(const std::string& url);

    std::chrono::milliseconds timeout_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

} // namespace pw
