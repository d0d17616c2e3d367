// One POST of JSON lines over libcurl.
#include "platform/sdk/analytics/CurlRecordSender.h"

#include "platform/sdk/analytics/CurlLibrary.h"

namespace pw {

namespace {

// The collector's answer is a word or two; more is not kept.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;  // non-zero aborts
}

} // namespace

std::unique_ptr<RecordSender> makeRecordSender() { return std::make_unique<CurlRecordSender>(); }

CurlRecordSender::CurlRecordSender(std::chrono::milliseconds timeout, std::string libraryName)
    : timeout_(timeout), libraryName_(std::move(libraryName)) {}

RecordSender::Result CurlRecordSender::send(const std::string& url, const std::string& body,
                                            const std::atomic<bool>& stop) {
    Result result;
    const CurlLibrary* lib = nullptr;
    CURL* curl = CurlLibrary::startTransfer(libraryName_, lib, result.error);
    if (!curl) return result;
    curl_slist* headers = nullptr;
    // curl_slist_append is not among the loaded functions: the header list is built by hand, as
    // libcurl reads it (a linked list of strings).
    curl_slist contentType{const_cast<char*>("Content-Type: application/x-ndjson"), nullptr};
    curl_slist noExpect{const_cast<char*>("Expect:"), &contentType};
    headers = &noExpect;
    char errorText[CURL_ERROR_SIZE] = {0};
    const long timeoutMs = static_cast<long>(timeout_.count());
    lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib->easy_setopt(curl, CURLOPT_POST, 1L);
    lib->easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    lib->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    long status = 0;
    // libcurl hands the stop flag back to onProgress as it was given, which only reads it.
    const CURLcode code = lib->finishTransfer(curl, timeoutMs, onProgress,
                                              const_cast<std::atomic<bool>*>(&stop), errorText, status);
    if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : lib->easy_strerror(code);
        return result;
    }
    result.status = status;
    if (!result.ok()) result.error = "HTTP status " + std::to_string(status);
    return result;
}

} // namespace pw
