// Batches of records to the collector over libcurl (loaded at the first send): one blocking POST
// on the caller's thread, with timeouts, only http and https, aborted when asked to stop.
#pragma once

#include "platform/sdk/analytics/RecordSender.h"

#include <chrono>

namespace pw {

class CurlRecordSender : public RecordSender {
public:
    explicit CurlRecordSender(std::chrono::milliseconds timeout = std::chrono::seconds(15),
                              std::string libraryName = "libcurl.so.4");

    Result send(const std::string& url, const std::string& body, const std::atomic<bool>& stop) override;

private:
    std::chrono::milliseconds timeout_;
    std::string libraryName_;
};

} // namespace pw
