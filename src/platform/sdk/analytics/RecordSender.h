// Sending one batch of records (JSON lines) to the makers' collector: the transport behind the
// uploader, so that another platform can bring its own (the desktop's is libcurl's).
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace pw {

class RecordSender {
public:
    struct Result {
        long status = 0;    // the HTTP status; 0 when no answer came
        std::string error;  // what went wrong, when it was not a 2xx
        bool ok() const { return status >= 200 && status <= 299; }
    };

    virtual ~RecordSender() = default;
    // POSTs body (JSON lines) to url and waits for the answer; a set *stop ends the wait early.
    // Called on the uploader's worker thread only.
    virtual Result send(const std::string& url, const std::string& body, const std::atomic<bool>& stop) = 0;
};

// The platform's transport (the desktop's, over libcurl, is defined beside it).
std::unique_ptr<RecordSender> makeRecordSender();

} // namespace pw
