// Custom analytics events as durable JSON lines.
#include "platform/sdk/analytics/AnalyticsService.h"

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"
#include "platform/sdk/analytics/RecordUploader.h"
#include "platform/storage/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace pw {

namespace {

// Turns an analytics record into one line of JSON and appends it to a file in the data directory.
// CustomEvent packs its integer parameters into an object and hands it to appendRecord, which also
// takes records with another service or type. appendRecord finds the path, stamps the time, builds
// the line and passes it to appendLine. No state is kept between calls: the file is opened and
// closed again for each record.
std::string utcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the second: 1714564800123 ms since the epoch leaves 123.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buffer[96];
    // tm counts years from 1900 and months from 0, so 124 and 4 print as 2024-05.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis));
    return buffer;
}

// Appends the whole line with one write (O_APPEND keeps concurrent appends whole) and syncs.
bool appendLine(const std::string& path, const std::string& line, std::string& error) {
    // Only a regular file of the folder's own: a FIFO or a device in its place must not hold the
    // game up, and a link there must not have events appended to a file elsewhere.
    const int fd = RegularFile::openUnlinked(path, O_WRONLY | O_CREAT | O_APPEND, &error);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    return ::close(fd) == 0 || (error = std::strerror(errno), false);
}

} // namespace

std::string AnalyticsService::filePath() {
    const std::string& dir = DataFiles::directory();
    return dir.empty() ? std::string() : dir + "/" + kFileName;
}

bool AnalyticsService::CustomEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // A repeated key keeps its first position and takes the last value.
    for (const auto& [key, value] : parameters) fields[key] = value;
    return appendRecord("engine", "event", name, fields);
}

bool AnalyticsService::appendRecord(const std::string& service, const std::string& type, const std::string& name,
                                    const nlohmann::ordered_json& parameters) {
    const std::string path = filePath();
    if (path.empty()) {
        Log::info("analytics " + type + " " + name + " not stored: no data directory");
        return false;
    }
    nlohmann::ordered_json line;
    line["time"] = utcNow();
    line["service"] = service;
    line["type"] = type;
    line["name"] = name;
    line["parameters"] = parameters.is_object() ? parameters : nlohmann::ordered_json::object();
    std::string error;
    if (!appendLine(path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error)) {
        Log::info("analytics " + type + " " + name + " not stored in " + path + ": " + error);
        return false;
    }
    // The same record for the makers' collector, when one is configured and the player agrees.
    if (RecordUploader* uploader = RecordUploader::current()) uploader->take(line);
    return true;
}

} // namespace pw
