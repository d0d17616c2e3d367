// The uploader over a transport that answers later (the browser's, with no threads): batches start
// from the frames, and each answer, when it comes, settles the queue as on the desktop.
#include "platform/sdk/analytics/RecordUploader.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

namespace pw {
namespace {

// Holds every batch begun; the test answers them.
class HeldSender : public RecordSender {
public:
    struct Call {
        std::string body;
        std::function<void(Result)> done;
    };
    explicit HeldSender(std::vector<Call>& calls) : calls_(calls) {}
    Result send(const std::string&, const std::string&, const std::atomic<bool>&) override {
        ADD_FAILURE() << "send() waited on a transport that answers later";
        return {};
    }
    bool answersLater() const override { return true; }
    void begin(const std::string&, const std::string& body, std::function<void(Result)> done) override {
        calls_.push_back({body, std::move(done)});
    }

private:
    std::vector<Call>& calls_;
};

size_t lineCount(const std::string& body) { return static_cast<size_t>(std::count(body.begin(), body.end(), '\n')); }

nlohmann::ordered_json record(int n) {
    return {{"time", "2027-01-04T03:00:00.000Z"}, {"service", "engine"}, {"type", "event"}, {"name", "n" + std::to_string(n)}};
}

TEST(RecordUploader, WithoutAWorkerTheFramesSendAndEachAnswerSettlesTheQueue) {
    struct Case {
        const char* what;
        long status;
        bool declinedBeforeTheAnswer;
        size_t queuedAfter;   // records left once the answer is taken
        size_t batchesAfter;  // batches begun in all, the first among them
        size_t linesOfTheLast;
    };
    const Case cases[] = {
        {"stored", 200, false, 0, 1, 4},
        {"refused as malformed: dropped", 400, false, 0, 1, 4},
        {"too large: half goes again at once", 413, false, 4, 2, 2},
        {"the store away: kept for a later try", 503, false, 4, 1, 4},
        {"no answer: kept for a later try", 0, false, 4, 1, 4},
        {"consent withdrawn meanwhile: the answer is dropped", 200, true, 0, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        PreferenceStore prefs("");
        PreferenceStore::setCurrent(&prefs);
        std::vector<HeldSender::Call> calls;
        RecordUploader::Timing hour{std::chrono::hours(1), std::chrono::hours(1), std::chrono::hours(1)};
        RecordUploader uploader("http://127.0.0.1:9/v1/records", dir.file("q.jsonl"), std::make_unique<HeldSender>(calls),
                                hour);
        uploader.setConsent(true);
        uploader.tick();  // the consent's send finds nothing queued
        ASSERT_TRUE(calls.empty());
        for (int n = 0; n < 4; ++n) uploader.take(record(n));
        uploader.tick();  // the next send is an hour away
        ASSERT_TRUE(calls.empty());
        uploader.flush(std::chrono::milliseconds(0));  // the page going away
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(lineCount(calls[0].body), 4u);
        uploader.tick();  // one batch at a time
        ASSERT_EQ(calls.size(), 1u);

        if (c.declinedBeforeTheAnswer) uploader.setConsent(false);
        RecordSender::Result answer;
        answer.status = c.status;
        auto done = std::move(calls[0].done);
        done(answer);
        uploader.tick();  // a failure waits for its retry, an hour away
        EXPECT_EQ(uploader.queued(), c.queuedAfter);
        EXPECT_EQ(calls.size(), c.batchesAfter);
        EXPECT_EQ(lineCount(calls.back().body), c.linesOfTheLast);
        if (c.declinedBeforeTheAnswer) {
            EXPECT_FALSE(std::ifstream(dir.file("q.jsonl")).good());
        }
        PreferenceStore::setCurrent(nullptr);
    }
}

} // namespace
} // namespace pw
