// Remote configuration over libcurl: one blocking transfer per worker thread, aborted when the
// fetcher goes away.
#include "platform/sdk/analytics/CurlConfigFetcher.h"

#include "platform/sdk/analytics/CurlLibrary.h"
#include "platform/storage/FileAddress.h"

#include <filesystem>
#include <optional>

namespace pw {

namespace {

// Fetches an address with a blocking libcurl transfer on a thread of its own and gives the outcome
// to the caller's completion on that same thread. fetch starts the worker and transfer does the
// work; a Transfer on the worker's stack ties the libcurl callbacks to it, onData collecting the
// answer and onProgress watching the fetcher's stop flag. The destructor raises that flag and
// joins the workers, so the members they use outlive them. The mutex guards the list of threads.
struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so body never outgrows the limit: 1048576 bytes in total still
    // pass, one more ends the transfer. The flag lets transfer name the reason, as libcurl itself
    // reports only a write error.
    if (t->body.size() + n > CurlConfigFetcher::kMaxAnswerBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with an error
    }
    t->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->stopping->load() ? 1 : 0;  // non-zero aborts
}

} // namespace

std::unique_ptr<ConfigFetcher> makeConfigFetcher() { return std::make_unique<CurlConfigFetcher>(); }

CurlConfigFetcher::CurlConfigFetcher(std::chrono::milliseconds timeout, std::string libraryName)
    : timeout_(timeout), libraryName_(std::move(libraryName)) {}

CurlConfigFetcher::~CurlConfigFetcher() {
    // Raised before the joins: running transfers see it through onProgress and abort, where
    // otherwise the joins would wait for them to finish or time out.
    stopping_ = true;
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers)
        if (w.joinable()) w.join();
}

void CurlConfigFetcher::fetch(const std::string& url, std::function<void(Result)> done) {
    std::lock_guard lock(mutex_);
    // url and done are held by the worker itself, since it can run on after fetch has returned.
    workers_.emplace_back([this, url, done = std::move(done)] {
        Result r = transfer(url);
        if (done) done(std::move(r));
    });
}

ConfigFetcher::Result CurlConfigFetcher::transfer(const std::string& url) {
    Result result;
    // libcurl opens a file address as it is: a FIFO or a device there would hold the transfer
    // (and the fetcher's end, which waits for it) for good.
    if (const std::optional<std::string> path = filePathOfAddress(url)) {
        std::error_code ec;
        const auto status = std::filesystem::status(*path, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            result.error = "'" + *path + "' is not a regular file";
            return result;
        }
    }
    const CurlLibrary* lib = nullptr;
    CURL* curl = CurlLibrary::startTransfer(libraryName_, lib, result.error);
    if (!curl) return result;
    Transfer t;
    t.stopping = &stopping_;
    char errorText[CURL_ERROR_SIZE] = {0};
    const long timeoutMs = static_cast<long>(timeout_.count());
    lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only the schemes a configuration address may use, also after a redirect.
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    long status = 0;
    const CURLcode code = lib->finishTransfer(curl, timeoutMs, onProgress, &t, errorText, status);

    if (code == CURLE_ABORTED_BY_CALLBACK && stopping_) {
        result.cancelled = true;
        result.error = "cancelled";
    } else if (t.tooLarge) {
        result.error = "the answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : lib->easy_strerror(code);
    } else if (status != 0 && (status < 200 || status > 299)) {  // file:// has no status
        result.error = "HTTP status " + std::to_string(status);
    } else {
        result.ok = true;
        result.body = std::move(t.body);
    }
    return result;
}

} // namespace pw
