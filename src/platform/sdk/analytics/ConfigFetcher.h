// Fetching the remote configuration's text from an address: the transport behind the SDK, so that
// another platform can bring its own (the desktop one uses libcurl on a worker thread).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pw {

class ConfigFetcher {
public:
    struct Result {
        bool ok = false;         // the whole answer arrived with a success status
        bool cancelled = false;  // the fetcher stopped it (it is going away)
        std::string body;        // the answer (ok only)
        std::string error;       // what went wrong (not ok)
    };

    virtual ~ConfigFetcher() = default;
    // Starts fetching the address. done runs exactly once, on any thread (the caller hands it to
    // the main thread); at the latest when the fetcher is destroyed, with cancelled set.
    virtual void fetch(const std::string& url, std::function<void(Result)> done) = 0;
};

// The platform's transport (the desktop's is libcurl's, defined beside it; another platform
// defines this in its own source).
std::unique_ptr<ConfigFetcher> makeConfigFetcher();

} // namespace pw
