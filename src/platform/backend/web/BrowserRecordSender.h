// The browser's transport of the analytics records to the makers' collector: the page's own
// fetch() (web/upload.js), kept alive past the page's end, started from the main thread and
// answered in a later frame; the browser build has no threads to wait in.
#pragma once

#include "platform/sdk/analytics/RecordSender.h"

#include <vector>

namespace pw {

class BrowserRecordSender : public RecordSender {
public:
    // A fetch kept alive past the page's end may carry at most 64 KB (all of the page's together).
    static constexpr size_t kLargestBody = 48 * 1024;

    // The answers still owed are dropped.
    ~BrowserRecordSender() override;

    // Never waits in the browser: answers at once that it cannot.
    Result send(const std::string& url, const std::string& body, const std::atomic<bool>& stop) override;
    bool answersLater() const override { return true; }
    void begin(const std::string& url, const std::string& body, std::function<void(Result)> done) override;
    size_t largestBody() const override { return kLargestBody; }

    // Called in a frame after the page's fetch number id has ended.
    static void finished(int id, Result result);

private:
    std::vector<int> running_;
};

} // namespace pw
