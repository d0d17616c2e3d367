// The upload queue's file: appended line by line, rewritten atomically when records leave it.
#include "platform/sdk/analytics/UploadQueue.h"

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolderChanges.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pw {

UploadQueue::UploadQueue(std::string path, size_t maxRecords, size_t maxBytes)
    : path_(std::move(path)), maxRecords_(maxRecords), maxBytes_(maxBytes) {}

void UploadQueue::load() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = fileRecords_ = fileBytes_ = 0;
    std::string error;
    // Twice the bound: a queue written by a build with larger bounds is cut down below, not lost.
    auto content = AtomicFile::readAll(path_, 2 * maxBytes_ + 4096, &error);
    if (!content) {
        if (::access(path_.c_str(), F_OK) == 0)
            Log::info("upload queue " + path_ + " cannot be read (" + error + "); starting an empty one");
        return;
    }
    size_t bad = 0;
    size_t start = 0;
    const std::string text(content->begin(), content->end());
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool torn = end == std::string::npos;
        if (torn) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (torn || parsed.is_discarded() || !parsed.is_object()) {
            ++bad;
            continue;
        }
        bytes_ += line.size() + 1;
        entries_.push_back({nextSequence_++, std::move(line)});
    }
    fileRecords_ = entries_.size() + bad;
    fileBytes_ = text.size();
    const bool overBounds = entries_.size() > maxRecords_ || bytes_ > maxBytes_;
    if (overBounds) dropOldestLocked();
    if (bad > 0) {
        Log::info("upload queue " + path_ + ": dropped " + std::to_string(bad) +
                  " line(s) that are not whole records (a write cut short)");
    }
    if (bad > 0 || overBounds) rewriteLocked();
}

bool UploadQueue::push(const std::string& line) {
    std::lock_guard lock(mutex_);
    entries_.push_back({nextSequence_++, line});
    bytes_ += line.size() + 1;
    // Past the bounds the oldest go from memory at once; the file, which a restart cuts to the same
    // bounds, is rewritten only once it holds twice as much, so that a full queue (a collector away
    // for long) does not cost a whole rewrite per record.
    if (entries_.size() > maxRecords_ || bytes_ > maxBytes_) dropOldestLocked();
    if (fileRecords_ + 1 > 2 * maxRecords_ || fileBytes_ + line.size() + 1 > 2 * maxBytes_) return rewriteLocked();
    std::string error;
    const int fd = RegularFile::open(path_, O_WRONLY | O_CREAT | O_APPEND, &error);
    if (fd < 0) {
        Log::info("upload queue " + path_ + " cannot take a record (" + error + ")");
        return false;
    }
    const std::string withNewline = line + "\n";
    bool ok = AtomicFile::writeFully(fd, withNewline.data(), withNewline.size());
    if (!ok) error = std::strerror(errno);
    if (ok && ::fsync(fd) != 0) ok = false, error = std::strerror(errno);
    ::close(fd);
    if (!ok) {
        Log::info("upload queue " + path_ + " cannot take a record (" + error + ")");
        return false;
    }
    ++fileRecords_;
    fileBytes_ += withNewline.size();
    // A backend that keeps the data folder elsewhere (the browser's storage) copies the record out
    // at the end of this frame.
    DataFolderChanges::note();
    return true;
}

void UploadQueue::dropOldestLocked() {
    size_t dropped = 0;
    while (!entries_.empty() && (entries_.size() > maxRecords_ || bytes_ > maxBytes_)) {
        bytes_ -= entries_.front().line.size() + 1;
        entries_.pop_front();
        ++dropped;
    }
    // One line for the first record dropped and one for every thousand after it.
    const size_t before = droppedTotal_;
    droppedTotal_ += dropped;
    if (before == 0 || before / 1000 != droppedTotal_ / 1000)
        Log::info("upload queue full (" + std::to_string(maxRecords_) + " records or " + std::to_string(maxBytes_) +
                  " bytes): the oldest records are dropped, " + std::to_string(droppedTotal_) + " so far");
}

bool UploadQueue::rewriteLocked() {
    if (entries_.empty()) {
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
            Log::info("upload queue " + path_ + " cannot be removed: " + std::strerror(errno));
            return false;
        }
        fileRecords_ = fileBytes_ = 0;
        DataFolderChanges::note();
        return true;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(bytes_);
    for (const Entry& e : entries_) {
        bytes.insert(bytes.end(), e.line.begin(), e.line.end());
        bytes.push_back('\n');
    }
    std::string error;
    if (!AtomicFile::writeAll(path_, bytes, &error)) {
        Log::info("upload queue " + path_ + " cannot be rewritten (" + error + ")");
        return false;
    }
    fileRecords_ = entries_.size();
    fileBytes_ = bytes_;
    return true;
}

std::vector<UploadQueue::Entry> UploadQueue::front(size_t maxRecords, size_t maxBytes) const {
    std::lock_guard lock(mutex_);
    std::vector<Entry> batch;
    size_t bytes = 0;
    for (const Entry& e : entries_) {
        if (batch.size() >= maxRecords) break;
        if (!batch.empty() && bytes + e.line.size() + 1 > maxBytes) break;
        bytes += e.line.size() + 1;
        batch.push_back(e);
    }
    return batch;
}

void UploadQueue::removeThrough(uint64_t sequence) {
    std::lock_guard lock(mutex_);
    bool removed = false;
    while (!entries_.empty() && entries_.front().sequence <= sequence) {
        bytes_ -= entries_.front().line.size() + 1;
        entries_.pop_front();
        removed = true;
    }
    if (removed) rewriteLocked();
}

void UploadQueue::erase() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = fileRecords_ = fileBytes_ = 0;
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
        Log::info("upload queue " + path_ + " cannot be deleted: " + std::strerror(errno));
    DataFolderChanges::note();
}

size_t UploadQueue::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

size_t UploadQueue::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

} // namespace pw
