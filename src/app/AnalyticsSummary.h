// A summary of the analytics file for the game's makers: records by service and name, the levels
// players reach, the hints bought on each level and the level where each session ends.
#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace pw {

class AnalyticsSummary {
public:
    // Reads JSON lines; a line that is not a record the game writes is counted and skipped.
    static AnalyticsSummary read(std::istream& in);
    void print(std::ostream& out) const;

    int lines = 0;                      // non-empty lines read
    std::vector<int> malformedLines;    // their line numbers
    // Records by (service, type, name), e.g. ("sdk", "event", "login").
    std::map<std::tuple<std::string, std::string, std::string>, int> records;
    // Combined level number → how often it was reached (an advance recorded by both services
    // counts once).
    std::map<int, int> levelsReached;
    int highestListPosition = -1;
    // Combined level number → hint ("RemoveLetter", "LockLetter", "SkipLevel", "MoreReveals") → count.
    std::map<int, std::map<std::string, int>> hintsPerLevel;
    // Sessions (a login, or 30 minutes without a record, starts a new one) and, for those that
    // reached a level, the last level reached: combined level → sessions that stopped there.
    int sessions = 0;
    std::map<int, int> stops;
};

// Seconds since 1970 of a record's time ("2024-05-01T12:00:00.123Z"); false when it is not one.
bool parseRecordTime(const std::string& text, double& seconds);

} // namespace pw
