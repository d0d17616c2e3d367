// Sends the analytics records to the makers' collector while the player agrees: each record,
// as it is written to the analytics file, goes into the upload queue with the install's id and a
// record id of its own; a worker thread sends the queue in batches at start, every few minutes
// and at quit, and retries a failure later with backoff and jitter. Nothing here waits for the
// network on the calling (main) thread. Withdrawn consent stops the sending and deletes the queue
// and the install's id. With a transport that answers later (the browser, which has no threads)
// there is no worker: tick() from every frame starts the batches and their answers come in later
// frames.
#pragma once

#include "platform/sdk/analytics/RecordSender.h"
#include "platform/sdk/analytics/UploadQueue.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace pw {

class RecordUploader {
public:
    struct Timing {
        std::chrono::milliseconds period = std::chrono::minutes(3);       // a send while playing
        std::chrono::milliseconds firstRetry = std::chrono::seconds(5);   // after the first failure
        std::chrono::milliseconds longestRetry = std::chrono::minutes(10);
    };
    static constexpr size_t kBatchRecords = 500;
    static constexpr size_t kBatchBytes = 256 * 1024;
    // Preference key of the install's id: random, made on the first consent, deleted on a decline.
    static constexpr const char* kInstallIdKey = "analyticsInstallId";

    // collector: the http(s) address batches are POSTed to; queuePath: the queue's file.
    RecordUploader(std::string collector, std::string queuePath, std::unique_ptr<RecordSender> sender,
                   Timing timing);
    RecordUploader(std::string collector, std::string queuePath, std::unique_ptr<RecordSender> sender);
    // Stops the worker (a send in flight is aborted); the queue stays on disk.
    ~RecordUploader();
    RecordUploader(const RecordUploader&) = delete;
    RecordUploader& operator=(const RecordUploader&) = delete;

    // The uploader records go to (null: none configured, nothing leaves the device). Main thread.
    static RecordUploader* current();
    static void setCurrent(RecordUploader* uploader);

    // The player's answer. true: records are queued from now on and the queue is sent (at once,
    // then every period); false: no more is queued or sent, the queue and the install id are gone.
    void setConsent(bool given);
    bool consent() const;

    // One record as written to the analytics file; queued while consent is given.
    void take(const nlohmann::ordered_json& record);

    // Sends what is queued now and waits for it at most `wait` (the quit): whatever is not sent
    // by then stays in the queue for the next run. With a transport that answers later it only
    // starts the next batch at once (the page going away) and never waits.
    void flush(std::chrono::milliseconds wait);

    // Once per frame on the main thread: with a transport that answers later, starts a batch when
    // one is due and none is on its way. Does nothing with a worker thread.
    void tick();

    const std::string& collector() const { return collector_; }
    const std::string& installId() const { return installId_; }
    size_t queued() const { return queue_.size(); }

    // The record as the collector stores it: ids, the day, and the parameters as JSON text.
    static nlohmann::ordered_json uploadForm(const nlohmann::ordered_json& record, const std::string& installId,
                                             const std::string& recordId);
    // 32 random hexadecimal digits.
    static std::string randomId();

    // http:// or https:// with a host: the addresses the uploader sends to.
    static bool acceptable(const std::string& address);

private:
    void run();
    // One round: batches until the queue is empty or a send fails. False on a failure.
    bool sendQueued();
    // What the answer r to a batch of count records ending at sequence last means for the queue
    // (sent, or refused as malformed: they leave it; too large: batchRecords is halved). True when
    // the next batch may go at once, false when the round ends failed.
    bool settle(size_t count, uint64_t last, const RecordSender::Result& r, size_t& batchRecords);
    // The wait before the next try after `failures` failures in a row: backoff with jitter.
    std::chrono::milliseconds retryDelay(int failures);
    // Without a worker: starts the next batch of the round, or ends the round when none is left.
    void beginBatch();

    std::string collector_;
    UploadQueue queue_;
    std::unique_ptr<RecordSender> sender_;
    Timing timing_;
    std::string installId_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool consent_ = false;
    bool sendRequested_ = false;
    bool quitting_ = false;
    bool idle_ = true;  // no round running
    uint64_t roundsDone_ = 0;
    // Set without consent and at the end: a send in flight is aborted, no other starts.
    std::atomic<bool> abort_{true};
    std::mt19937_64 jitter_;
    std::thread worker_;

    // Without a worker (main thread only): the round's state between frames.
    bool inFlight_ = false;
    int failures_ = 0;
    size_t batchRecords_ = kBatchRecords;
    uint64_t consentRound_ = 0;  // rises with every decline: an answer to a batch from before is dropped
    std::chrono::steady_clock::time_point nextSend_{};
};

} // namespace pw
