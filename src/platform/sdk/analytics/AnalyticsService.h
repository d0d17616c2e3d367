// The engine's own analytics service: custom events appended as JSON lines to a file in the data
// directory, the file that the analytics SDK's records go to as well.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace pw {

// Each record becomes one line of analytics.jsonl in DataFiles::directory():
// {"time": "2024-05-01T12:00:00.123Z", "service": "engine" or "sdk", "type": "event", "name": ...,
//  "parameters": {..., in the given order}}; settings and user properties have other types.
// A line is written with one append and synced to disk before the call returns; with a collector
// configured (RecordUploader::current()) it is queued for it too.
class AnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, int>>;

    static constexpr const char* kFileName = "analytics.jsonl";

    // Records one event of the engine's service; false (with a log line) when it could not be stored.
    static bool CustomEvent(const std::string& name, const Parameters& parameters);

    // Appends one record: time, service, type, name, then parameters (an object, kept in order).
    static bool appendRecord(const std::string& service, const std::string& type, const std::string& name,
                             const nlohmann::ordered_json& parameters);

    // The file events go to: the data directory's analytics.jsonl (empty without a data directory).
    static std::string filePath();
};

} // namespace pw
