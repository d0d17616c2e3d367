// The upload queue's file: bounds, what survives a restart and a torn write, and what leaves it;
// the record's upload form and the addresses the uploader accepts.
#include "platform/sdk/analytics/RecordUploader.h"
#include "platform/sdk/analytics/UploadQueue.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pw {
namespace {

std::string line(int n) { return "{\"n\":" + std::to_string(n) + "}"; }

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const UploadQueue& q) {
    std::vector<std::string> out;
    for (const auto& e : q.front(100000, 1u << 30)) out.push_back(e.line);
    return out;
}

TEST(UploadQueue, KeepsItsBoundsDroppingTheOldestFirst) {
    struct Case {
        const char* what;
        size_t maxRecords, maxBytes;
        int pushed;
        std::vector<std::string> kept;
    };
    // Each line is 8 bytes with its newline.
    const Case cases[] = {
        {"under both bounds", 5, 1000, 3, {line(0), line(1), line(2)}},
        {"past the record bound", 3, 1000, 5, {line(2), line(3), line(4)}},
        {"past the byte bound", 100, 16, 5, {line(3), line(4)}},
        {"one byte short of two lines", 100, 15, 5, {line(4)}},
        {"long past the record bound", 3, 10000, 500, {line(497), line(498), line(499)}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        UploadQueue q(dir.file("q.jsonl"), c.maxRecords, c.maxBytes);
        for (int i = 0; i < c.pushed; ++i) EXPECT_TRUE(q.push(line(i))) << c.what;
        EXPECT_EQ(lines(q), c.kept) << c.what;
        const std::string file = readText(dir.file("q.jsonl"));
        EXPECT_LE(file.size(), 2 * c.maxBytes) << c.what << ": the file stays within twice the bounds";
        EXPECT_LE(static_cast<size_t>(std::count(file.begin(), file.end(), '\n')), 2 * c.maxRecords) << c.what;
        UploadQueue again(dir.file("q.jsonl"), c.maxRecords, c.maxBytes);
        again.load();
        EXPECT_EQ(lines(again), c.kept) << c.what << ": the file holds the same after a restart";
    }
}

TEST(UploadQueue, ATornOrBrokenLineIsDroppedAndTheRestKept) {
    test::TempDir dir;
    {
        std::ofstream out(dir.file("q.jsonl"), std::ios::binary);
        out << line(1) << "\nnot json\n[1,2]\n" << line(2) << "\n{\"n\":3";  // the last write cut short
    }
    UploadQueue q(dir.file("q.jsonl"));
    q.load();
    EXPECT_EQ(lines(q), (std::vector<std::string>{line(1), line(2)}));
    EXPECT_EQ(readText(dir.file("q.jsonl")), line(1) + "\n" + line(2) + "\n") << "rewritten whole";
    ASSERT_TRUE(q.push(line(4)));
    EXPECT_EQ(readText(dir.file("q.jsonl")), line(1) + "\n" + line(2) + "\n" + line(4) + "\n");
}

TEST(UploadQueue, SentRecordsLeaveAndAnEraseDeletesTheFile) {
    test::TempDir dir;
    UploadQueue q(dir.file("q.jsonl"));
    for (int i = 0; i < 5; ++i) q.push(line(i));
    const auto batch = q.front(2, 1u << 20);
    ASSERT_EQ(batch.size(), 2u);
    q.push(line(5));  // taken while the batch was on its way
    q.removeThrough(batch.back().sequence);
    EXPECT_EQ(lines(q), (std::vector<std::string>{line(2), line(3), line(4), line(5)}));
    UploadQueue again(dir.file("q.jsonl"));
    again.load();
    EXPECT_EQ(lines(again), lines(q));
    EXPECT_EQ(q.front(10, 10).size(), 1u) << "a batch holds at least one record, even over its byte limit";
    q.erase();
    EXPECT_EQ(q.size(), 0u);
    EXPECT_FALSE(std::ifstream(dir.file("q.jsonl")).good());
}

TEST(RecordUploader, TheUploadFormCarriesTheIdsTheDayAndTheParametersAsText) {
    const auto record = nlohmann::ordered_json::parse(
        R"({"time":"2027-01-04T03:00:00.123Z","service":"sdk","type":"event","name":"progress","parameters":{"b":2,"a":1}})");
    const auto form = RecordUploader::uploadForm(record, "install", "record");
    EXPECT_EQ(form.dump(), R"({"install_id":"install","record_id":"record","day":"2027-01-04","time":"2027-01-04T03:00:00.123Z",)"
                           R"("service":"sdk","type":"event","name":"progress","parameters":"{\"b\":2,\"a\":1}"})");
    const auto bare = RecordUploader::uploadForm(nlohmann::ordered_json::object(), "i", "r");
    EXPECT_EQ(bare["day"], "1970-01-01");
    EXPECT_EQ(bare["parameters"], "{}");
    const std::string a = RecordUploader::randomId(), b = RecordUploader::randomId();
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}

TEST(RecordUploader, OnlyHttpAndHttpsAddressesWithAHostAreAccepted) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/v1/records", true}, {"https://collector.example/v1/records", true},
        {"file:///tmp/x", false}, {"ftp://host/", false}, {"http://", false}, {"http:///path", false},
        {"", false}, {"127.0.0.1:8080", false},
    };
    for (const auto& [address, accepted] : cases) EXPECT_EQ(RecordUploader::acceptable(address), accepted) << address;
}

} // namespace
} // namespace pw
