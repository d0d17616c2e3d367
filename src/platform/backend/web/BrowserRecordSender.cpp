// The browser's transport of the analytics records: the page's keepalive fetch (web/upload.js),
// its answer handed back through an exported function and on to the next frame; the page's going
// away sends what is queued.
#include "platform/backend/web/BrowserRecordSender.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/sdk/analytics/RecordUploader.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <utility>

namespace pw {

namespace {

struct Running {
    BrowserRecordSender* owner = nullptr;
    std::function<void(RecordSender::Result)> done;
};

std::map<int, Running>& running() {
    static std::map<int, Running> r;
    return r;
}

int nextId = 1;

} // namespace

// The page's functions (web/upload.js), each called only when the page has it.
EM_JS(int, peekword_page_upload, (int id, const char* url, const char* body), {
    if (typeof peekwordUploadSend !== "function") return 0;
    peekwordUploadSend(id, UTF8ToString(url), UTF8ToString(body));
    return 1;
});
// Called by the page when fetch number id has ended: status 0 when no answer came.
extern "C" EMSCRIPTEN_KEEPALIVE void peekword_upload_answered(int id, int status, const char* error) {
    RecordSender::Result result;
    result.status = status;
    if (!result.ok()) result.error = error && *error ? error : "HTTP status " + std::to_string(status);
    // The answer goes to the next frame, never into the middle of whatever the page interrupted.
    if (auto queue = MainThreadQueue::current())
        queue->post([id, result] { BrowserRecordSender::finished(id, result); });
    else
        BrowserRecordSender::finished(id, std::move(result));
}

// Called by the page when it is hidden or goes away: what is queued goes now (the fetch outlives
// the page).
extern "C" EMSCRIPTEN_KEEPALIVE void peekword_upload_now() {
    if (RecordUploader* uploader = RecordUploader::current()) uploader->flush(std::chrono::milliseconds(0));
}

BrowserRecordSender::~BrowserRecordSender() {
    for (int id : running_) running().erase(id);
}

RecordSender::Result BrowserRecordSender::send(const std::string&, const std::string&, const std::atomic<bool>&) {
    Result result;
    result.error = "the browser cannot wait for an answer";
    return result;
}

void BrowserRecordSender::begin(const std::string& url, const std::string& body, std::function<void(Result)> done) {
    const int id = nextId++;
    running()[id] = Running{this, std::move(done)};
    running_.push_back(id);
    if (!peekword_page_upload(id, url.c_str(), body.c_str()))
        peekword_upload_answered(id, 0, "the page has no upload");
}

void BrowserRecordSender::finished(int id, Result result) {
    auto it = running().find(id);
    if (it == running().end()) return;  // its sender went away
    Running r = std::move(it->second);
    running().erase(it);
    auto& ids = r.owner->running_;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    if (r.done) r.done(std::move(result));
}

std::unique_ptr<RecordSender> makeRecordSender() { return std::make_unique<BrowserRecordSender>(); }

} // namespace pw
