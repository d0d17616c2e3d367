// The browser's transport of the remote configuration: the page's own fetch(), with a time limit,
// for http:// and https:// addresses (relative ones from the page's address). The build for the
// browser has no threads: the completion comes from the page's event loop, on the main thread.
#pragma once

#include "platform/sdk/analytics/ConfigFetcher.h"

#include <chrono>
#include <string>
#include <vector>

namespace pw {

class BrowserConfigFetcher : public ConfigFetcher {
public:
    // Answers larger than this are refused (a configuration is a few keys).
    static constexpr size_t kMaxAnswerBytes = 1 << 20;

    explicit BrowserConfigFetcher(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The fetches still running complete at once with cancelled set; their answers are dropped.
    ~BrowserConfigFetcher() override;

    void fetch(const std::string& url, std::function<void(Result)> done) override;

    // Called from the page when fetch number id has ended.
    static void finished(int id, Result result);

private:
    std::chrono::milliseconds timeout_;
    std::vector<int> running_;
};

} // namespace pw
