// The records waiting to be sent to the makers' collector: JSON lines in a file of the data folder
// that survives a kill and a restart, bounded in records and bytes (the oldest go first, with a log
// line). Safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace pw {

class UploadQueue {
public:
    static constexpr const char* kFileName = "upload-queue.jsonl";
    static constexpr size_t kMaxRecords = 10000;
    static constexpr size_t kMaxBytes = 2 * 1024 * 1024;

    struct Entry {
        uint64_t sequence = 0;  // rises with every record taken in this run
        std::string line;       // one JSON object, without its newline
    };

    explicit UploadQueue(std::string path, size_t maxRecords = kMaxRecords, size_t maxBytes = kMaxBytes);

    // Reads the file: lines that are not JSON objects (the torn end of a killed write among them)
    // are dropped with a log line, and the file is rewritten without them.
    void load();
    // Appends one record to the file with a single synced write; past the bounds the oldest
    // records are dropped (logged), and the file, which a load cuts to the bounds as well, is
    // rewritten once it holds twice the bounds. False when the file could not take it (the record
    // is kept in memory for this run).
    bool push(const std::string& line);
    // The oldest records, at most maxRecords of them and maxBytes of lines (at least one).
    std::vector<Entry> front(size_t maxRecords, size_t maxBytes) const;
    // Removes the records up to and including sequence (those sent), rewriting the file atomically.
    void removeThrough(uint64_t sequence);
    // Empties the queue and deletes its file.
    void erase();

    size_t size() const;
    size_t bytes() const;
    const std::string& path() const { return path_; }

private:
    bool rewriteLocked();
    void dropOldestLocked();

    std::string path_;
    size_t maxRecords_;
    size_t maxBytes_;
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;
    size_t bytes_ = 0;  // the lines with their newlines
    size_t fileRecords_ = 0, fileBytes_ = 0;  // what the file holds (dropped records among them)
    size_t droppedTotal_ = 0;
    uint64_t nextSequence_ = 1;
};

} // namespace pw
