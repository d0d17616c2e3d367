// The browser's transport of the remote configuration: the page's own fetch(), its answer handed
// back through an exported function; fetches of a fetcher that went away end as cancelled.
#include "platform/backend/web/BrowserConfigFetcher.h"

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace pw {

namespace {

// The owner pointer is not owning; the fetcher's destructor removes its entries, so an entry found
// in the table has a living owner.
struct Running {
    BrowserConfigFetcher* owner = nullptr;
    std::function<void(ConfigFetcher::Result)> done;
};

// One table serves all fetchers, so the page needs to hand back only a number, not a pointer that
// may have gone stale.
std::map<int, Running>& running() {
    static std::map<int, Running> r;
    return r;
}

// Counted up across all fetchers, so a late answer cannot be taken for a newer fetch.
int nextId = 1;

} // namespace

// Starts fetch number id in the page; its end calls peekword_config_fetched.
EM_JS(void, peekword_page_fetch_config, (int id, const char* url, int timeoutMs, int maxBytes), {
    var address = UTF8ToString(url);
    var controller = typeof AbortController === "function" ? new AbortController() : null;
    var timedOut = false;
    var timer = setTimeout(function () {
        // Set before the abort, so that the catch handler can report a timeout instead of the
        // abort's own message.
        timedOut = true;
        if (controller) controller.abort();
    }, timeoutMs);
    var finish = function (ok, bytes, error) {
        clearTimeout(timer);
        // The extra byte keeps the request above zero for an empty answer. HEAPU8 is used only
        // after _malloc, which may grow the memory and replace that view.
        var body = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, body);
        var errorLength = lengthBytesUTF8(error) + 1;
        var text = _malloc(errorLength);
        stringToUTF8(error, text, errorLength);
        // The callee copies both buffers into strings before it returns, so they can be freed
        // right after.
        _peekword_config_fetched(id, ok ? 1 : 0, body, bytes.length, text);
        _free(body);
        _free(text);
    };
    var scheme;
    try {
        // A relative address takes the page's base, so "config.json" passes on an https page; an
        // address that cannot be parsed ends with an empty scheme and is refused.
        scheme = new URL(address, document.baseURI).protocol;
    } catch (e) {
        scheme = "";
    }
    if (scheme !== "http:" && scheme !== "https:") {
        // Deferred, so that done does not run inside the caller's own call to fetch.
        setTimeout(function () { finish(false, new Uint8Array(0), "only http and https addresses can be fetched"); }, 0);
        return;
    }
    var tooLarge = function () { return new Error("the answer is larger than " + maxBytes + " bytes"); };
    fetch(address, { signal: controller ? controller.signal : undefined, credentials: "same-origin", cache: "no-store" })
        .then(function (response) {
            // The page's fetch() also succeeds for statuses such as 404, so those are turned into
            // errors here.
            if (!response.ok) throw new Error("HTTP status " + response.status);
            // A missing header gives 0 and a malformed one NaN; both pass this early check, and
            // the bytes received are counted later anyway.
            var declared = Number(response.headers.get("Content-Length"));
            if (declared > maxBytes) throw tooLarge();
            // Without a readable stream the answer can only be measured once it is complete.
            if (!response.body || typeof response.body.getReader !== "function") {
                return response.arrayBuffer().then(function (buffer) {
                    if (buffer.byteLength > maxBytes) throw tooLarge();
                    return new Uint8Array(buffer);
                });
            }
            // The size is checked while the answer arrives: an endless or huge one is cut off at
            // the limit instead of being held whole first.
            var reader = response.body.getReader();
            var chunks = [];
            var total = 0;
            var next = function () {
                return reader.read().then(function (step) {
                    if (step.done) {
                        var bytes = new Uint8Array(total);
                        var at = 0;
                        chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
                        return bytes;
                    }
                    total += step.value.length;
                    // Checked before the chunk is kept: with a limit of 100, chunks of 60 and 50
                    // stop at 110 and the second is not stored.
                    if (total > maxBytes) {
                        // A failed cancel is swallowed, so the size error stays the one reported.
                        reader.cancel().catch(function () {});
                        throw tooLarge();
                    }
                    chunks.push(step.value);
                    return next();
                });
            };
            return next();
        })
        .then(function (bytes) {
            finish(true, bytes, "");
        })
        .catch(function (e) {
            finish(false, new Uint8Array(0), timedOut ? "timed out after " + timeoutMs + " ms" : String(e && e.message || e));
        });
});

extern "C" EMSCRIPTEN_KEEPALIVE void peekword_config_fetched(int id, int ok, const char* body, int length,
                                                             const char* error) {
    ConfigFetcher::Result result;
    result.ok = ok != 0;
    // Copied by length, so zero bytes in the answer are kept.
    if (result.ok) result.body.assign(body, static_cast<size_t>(length));
    else result.error = error ? error : "the fetch failed";
    BrowserConfigFetcher::finished(id, std::move(result));
}

BrowserConfigFetcher::BrowserConfigFetcher(std::chrono::milliseconds timeout) : timeout_(timeout) {}

BrowserConfigFetcher::~BrowserConfigFetcher() {
    // The id list is emptied first, so the callbacks below cannot disturb the loop.
    for (int id : std::exchange(running_, {})) {
        auto it = running().find(id);
        if (it == running().end()) continue;
        // The callback is taken out and the entry erased before the call; the page's later answer
        // then finds no entry and is dropped.
        auto done = std::move(it->second.done);
        running().erase(it);
        Result cancelled;
        cancelled.cancelled = true;
        cancelled.error = "cancelled";
        if (done) done(std::move(cancelled));
    }
}

void BrowserConfigFetcher::fetch(const std::string& url, std::function<void(Result)> done) {
    const int id = nextId++;
    // Registered in both places before the page starts, so the answer finds its entry and the
    // destructor can cancel it.
    running()[id] = Running{this, std::move(done)};
    running_.push_back(id);
    peekword_page_fetch_config(id, url.c_str(), static_cast<int>(timeout_.count()), static_cast<int>(kMaxAnswerBytes));
}

std::unique_ptr<ConfigFetcher> makeConfigFetcher() { return std::make_unique<BrowserConfigFetcher>(); }

// All bookkeeping is finished before done is called and the owner is not touched afterwards, so
// the callback may start another fetch or destroy the fetcher.
void BrowserConfigFetcher::finished(int id, Result result) {
    auto it = running().find(id);
    if (it == running().end()) return;  // its fetcher went away: already reported as cancelled
    Running r = std::move(it->second);
    running().erase(it);
    if (r.owner) {
        auto& ids = r.owner->running_;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    if (r.done) r.done(std::move(result));
}

} // namespace pw
