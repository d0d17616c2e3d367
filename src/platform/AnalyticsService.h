// The engine's own analytics service: custom events appended as JSON lines to a file in the data directory.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pw {

// Each event becomes one line of analytics.jsonl in DataFiles::directory():
// {"time": "2024-05-01T12:00:00.123Z", "name": ..., "parameters": {..., in the given order}}.
// A line is written with one append and synced to disk before CustomEvent returns.
class AnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, int>>;

    static constexpr const char* kFileName = "analytics.jsonl";

    // Records one event; false (with a log line) when it could not be stored.
    static bool CustomEvent(const std::string& name, const Parameters& parameters);

    // The file events go to: the data directory's analytics.jsonl (empty without a data directory).
    static std::string filePath();
};

} // namespace pw
