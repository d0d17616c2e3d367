// The consent-gated upload of the analytics records: a queue on disk, a worker thread, retries.
#include "platform/sdk/analytics/RecordUploader.h"

#include "platform/base/Log.h"
#include "platform/storage/PreferenceStore.h"

#include <algorithm>

namespace pw {

namespace {

RecordUploader* g_current = nullptr;

} // namespace

RecordUploader* RecordUploader::current() { return g_current; }
void RecordUploader::setCurrent(RecordUploader* uploader) { g_current = uploader; }

RecordUploader::RecordUploader(std::string collector, std::string queuePath, std::unique_ptr<RecordSender> sender)
    : RecordUploader(std::move(collector), std::move(queuePath), std::move(sender), Timing{}) {}

RecordUploader::RecordUploader(std::string collector, std::string queuePath, std::unique_ptr<RecordSender> sender,
                               Timing timing)
    : collector_(std::move(collector)), queue_(std::move(queuePath)), sender_(std::move(sender)), timing_(timing),
      jitter_(std::random_device{}()) {
    if (!sender_->answersLater()) worker_ = std::thread([this] { run(); });
}

RecordUploader::~RecordUploader() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
        abort_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (g_current == this) g_current = nullptr;
}

bool RecordUploader::acceptable(const std::string& address) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s = scheme;
        if (address.size() > s.size() && address.compare(0, s.size(), s) == 0 && address[s.size()] != '/') return true;
    }
    return false;
}

std::string RecordUploader::randomId() {
    static std::mutex mutex;
    static std::mt19937_64 generator(std::random_device{}());
    std::lock_guard lock(mutex);
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    return text;
}

nlohmann::ordered_json RecordUploader::uploadForm(const nlohmann::ordered_json& record, const std::string& installId,
                                                  const std::string& recordId) {
    const std::string time = record.value("time", std::string());
    nlohmann::ordered_json out;
    out["install_id"] = installId;
    out["record_id"] = recordId;
    // The day the store partitions by: the record's own (UTC) date.
    out["day"] = time.size() >= 10 ? time.substr(0, 10) : std::string("1970-01-01");
    out["time"] = time;
    out["service"] = record.value("service", std::string());
    out["type"] = record.value("type", std::string());
    out["name"] = record.value("name", std::string());
    const auto parameters = record.find("parameters");
    out["parameters"] = parameters != record.end() && parameters->is_object()
                            ? parameters->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                            : std::string("{}");
    return out;
}

void RecordUploader::setConsent(bool given) {
    if (given) {
        PreferenceStore& prefs = PreferenceStore::current();
        installId_ = prefs.GetString(kInstallIdKey);
        if (installId_.size() != 32) {
            installId_ = randomId();
            prefs.SetString(kInstallIdKey, installId_);
            prefs.Save();
        }
        // The queue of an earlier run is read before the worker may send it (without consent it
        // sends nothing, so it is not reading the queue now).
        const bool wasGiven = consent();
        if (!wasGiven) queue_.load();
        {
            std::lock_guard lock(mutex_);
            consent_ = true;
            sendRequested_ = true;
            if (!quitting_) abort_ = false;
        }
        wake_.notify_all();
        if (!wasGiven) Log::info("analytics records are sent to " + collector_ + " (" + std::to_string(queue_.size()) + " queued)");
        return;
    }
    ++consentRound_;
    inFlight_ = false;
    {
        std::unique_lock lock(mutex_);
        consent_ = false;
        abort_ = true;
        // A round in flight ends (aborted) before the queue goes, so that it cannot write it back.
        wake_.notify_all();
        wake_.wait(lock, [this] { return idle_; });
    }
    const bool hadQueue = queue_.size() > 0;
    queue_.erase();
    PreferenceStore& prefs = PreferenceStore::current();
    if (prefs.HasKey(kInstallIdKey)) {
        prefs.DeleteKey(kInstallIdKey);
        prefs.Save();
    }
    if (!installId_.empty() || hadQueue) Log::info("analytics upload stopped: the queue and the install id are deleted");
    installId_.clear();
}

bool RecordUploader::consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

void RecordUploader::take(const nlohmann::ordered_json& record) {
    if (!consent()) return;
    const auto line = uploadForm(record, installId_, randomId()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    queue_.push(line);
}

void RecordUploader::flush(std::chrono::milliseconds wait) {
    if (sender_->answersLater()) {
        if (!consent() || queue_.size() == 0) return;
        if (inFlight_) {
            std::lock_guard lock(mutex_);
            sendRequested_ = true;
        } else {
            beginBatch();
        }
        return;
    }
    std::unique_lock lock(mutex_);
    if (!consent_ || queue_.size() == 0) return;
    const uint64_t after = roundsDone_ + (idle_ ? 1 : 2);  // a round that started before now may miss records
    sendRequested_ = true;
    wake_.notify_all();
    if (!wake_.wait_for(lock, wait, [&] { return roundsDone_ >= after && idle_; }))
        Log::info("analytics upload: " + std::to_string(queue_.size()) + " record(s) stay queued for the next run");
}

bool RecordUploader::sendQueued() {
    size_t batchRecords = kBatchRecords;
    while (!abort_) {
        const auto batch = queue_.front(batchRecords, sender_->largestBody());
        if (batch.empty()) return true;
        std::string body;
        for (const auto& e : batch) body += e.line + "\n";
        const RecordSender::Result r = sender_->send(collector_, body, abort_);
        if (!r.ok() && abort_) return false;
        if (!settle(batch.size(), batch.back().sequence, r, batchRecords)) return false;
    }
    return false;
}

bool RecordUploader::settle(size_t count, uint64_t last, const RecordSender::Result& r, size_t& batchRecords) {
    if (r.ok()) {
        queue_.removeThrough(last);
        return true;
    }
    if (r.status == 413 && batchRecords > 1) {
        batchRecords = std::max<size_t>(1, count / 2);
        return true;
    }
    if (r.status == 400) {
        // The collector refused the batch whole as malformed: sending it again cannot help.
        Log::info("analytics upload: the collector refused a batch of " + std::to_string(count) +
                  " record(s) as malformed; they are dropped");
        queue_.removeThrough(last);
        return true;
    }
    Log::info("analytics upload to " + collector_ + " failed (" + r.error + "); " + std::to_string(queue_.size()) +
              " record(s) stay queued");
    return false;
}

std::chrono::milliseconds RecordUploader::retryDelay(int failures) {
    // Backoff: doubling from the first retry up to the longest, each drawn from 50% to 150%
    // so that many installs that failed together do not come back together.
    const double base = std::min<double>(static_cast<double>(timing_.longestRetry.count()),
                                         static_cast<double>(timing_.firstRetry.count()) *
                                             static_cast<double>(1ull << std::min(failures - 1, 20)));
    const double factor = std::uniform_real_distribution<double>(0.5, 1.5)(jitter_);
    return std::chrono::milliseconds(static_cast<long long>(base * factor));
}

void RecordUploader::tick() {
    if (!sender_->answersLater() || inFlight_ || !consent()) return;
    {
        std::lock_guard lock(mutex_);
        if (!sendRequested_ && std::chrono::steady_clock::now() < nextSend_) return;
        sendRequested_ = false;
    }
    beginBatch();
}

void RecordUploader::beginBatch() {
    const auto batch = queue_.front(batchRecords_, sender_->largestBody());
    if (batch.empty()) {
        failures_ = 0;
        batchRecords_ = kBatchRecords;
        nextSend_ = std::chrono::steady_clock::now() + timing_.period;
        return;
    }
    std::string body;
    for (const auto& e : batch) body += e.line + "\n";
    inFlight_ = true;
    const uint64_t round = consentRound_;
    const size_t count = batch.size();
    const uint64_t last = batch.back().sequence;
    sender_->begin(collector_, body, [this, round, count, last](RecordSender::Result r) {
        if (round != consentRound_ || !consent()) return;  // declined since: the queue is gone
        inFlight_ = false;
        if (settle(count, last, r, batchRecords_)) {
            beginBatch();
            return;
        }
        ++failures_;
        batchRecords_ = kBatchRecords;
        nextSend_ = std::chrono::steady_clock::now() + retryDelay(failures_);
    });
}

void RecordUploader::run() {
    using clock = std::chrono::steady_clock;
    clock::time_point nextSend = clock::now() + timing_.period;
    int failures = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_until(lock, nextSend, [this] { return quitting_ || (consent_ && sendRequested_); });
        if (quitting_) break;
        if (!consent_) {
            nextSend = clock::now() + timing_.period;
            continue;
        }
        const bool requested = sendRequested_;
        if (!requested && clock::now() < nextSend) continue;
        sendRequested_ = false;
        idle_ = false;
        lock.unlock();
        const bool ok = sendQueued();
        lock.lock();
        idle_ = true;
        ++roundsDone_;
        wake_.notify_all();
        if (ok || !consent_) {
            failures = 0;
            nextSend = clock::now() + timing_.period;
            continue;
        }
        ++failures;
        nextSend = clock::now() + retryDelay(failures);
    }
}

} // namespace pw
