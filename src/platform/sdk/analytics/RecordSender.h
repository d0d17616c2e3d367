// Sending one batch of records (JSON lines) to the makers' collector: the transport behind the
// uploader, so that another platform can bring its own (the desktop's is libcurl's).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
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

    // A transport that cannot wait (a platform without threads: the browser) answers true: the
    // uploader then has no worker thread and calls begin() from the main thread instead of send().
    virtual bool answersLater() const { return false; }
    // Starts the POST and returns at once; done gets the answer on the main thread in a later
    // frame. Only for a transport that answersLater(); a transport that goes away drops the
    // answers it still owes.
    virtual void begin(const std::string& url, const std::string& body, std::function<void(Result)> done) {
        const std::atomic<bool> never{false};
        done(send(url, body, never));
    }
    // The largest body the transport sends in one POST.
    virtual size_t largestBody() const { return 256 * 1024; }
};

// The platform's transport (the desktop's, over libcurl, is defined beside it).
std::unique_ptr<RecordSender> makeRecordSender();

} // namespace pw
