// Reading and printing the analytics summary.
#include "app/AnalyticsSummary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <optional>

namespace pw {

namespace {

// Turns a stream of JSON lines into counts and prints them as a report. read checks each line,
// assigns the record to a session, and asks factOf whether it tells of a level reached or a hint
// bought; facts reported by both services in neighbouring records are merged before counting.
// Sessions depend on the order of the lines and on the time gaps between them, so the records must
// come in the order they were written. print only reads the finished counts.
constexpr double kSessionGapSeconds = 30 * 60;  // the SDK's session timeout

// Gives nothing when the parameter is absent or not stored as an integer, so 12.0 or "12" is
// refused rather than converted.
std::optional<long long> intParameter(const nlohmann::json& parameters, const char* name) {
    auto it = parameters.find(name);
    if (it == parameters.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<long long>();
}

// What a record tells about play: a level reached or a hint bought, in one service's words.
struct Fact {
    std::string kind;  // "reach" or a hint's name
    long long level = 0;
    // Stays -1 for hints and for a level reached without a list index.
    long long position = -1;
};

// Brings both vocabularies to one form so that read can compare them: "progress" with
// combinedLevel 12 and "levelComplete" with currentCombinedLevel 12 both become a "reach" of level
// 12. A record without its level number yields no fact.
std::optional<Fact> factOf(const std::string& service, const std::string& name, const nlohmann::json& p) {
    if (service == "sdk" && name == "progress") {
        if (auto level = intParameter(p, "combinedLevel"))
            return Fact{"reach", *level, intParameter(p, "currentLevelIdx").value_or(-1)};
    }
    if (service == "engine" && name == "levelComplete") {
        if (auto level = intParameter(p, "currentCombinedLevel"))
            return Fact{"reach", *level, intParameter(p, "currentLevelIdx").value_or(-1)};
    }
    // The services differ in the first letter and the parameter: CheatSkipLevel carries atLevel,
    // cheatSkipLevel carries combinedLevel.
    for (const char* hint : {"RemoveLetter", "LockLetter", "SkipLevel", "MoreReveals"}) {
        if (service == "sdk" && name == std::string("Cheat") + hint) {
            if (auto level = intParameter(p, "atLevel")) return Fact{hint, *level};
        }
        if (service == "engine" && name == std::string("cheat") + hint) {
            if (auto level = intParameter(p, "combinedLevel")) return Fact{hint, *level};
        }
    }
    return std::nullopt;
}

} // namespace

// Writes seconds only on success, so the caller's value survives a refused text.
bool parseRecordTime(const std::string& text, double& seconds) {
    std::tm tm{};
    int millis = 0;
    char zone = 0;
    int consumed = 0;
    // %n is not included in the number sscanf returns, so 8 means that every field up to the zone
    // letter was read. Comparing consumed with the length then refuses anything after the Z.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &millis, &zone, &consumed) != 8 ||
        zone != 'Z' || static_cast<size_t>(consumed) != text.size())
        return false;
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60)
        return false;
    // tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4. timegm reads the
    // fields as UTC, which is what the Z stands for.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    seconds = static_cast<double>(timegm(&tm)) + millis / 1000.0;
    return true;
}

AnalyticsSummary AnalyticsSummary::read(std::istream& in) {
    AnalyticsSummary s;
    std::optional<double> lastTime;
    std::optional<int> sessionStop;  // last level reached in the session running
    bool inSession = false;
    bool sessionHasEvents = false;
    // The fact of the record just before, and its service: the two services record the same
    // advance or hint one right after the other, and that counts once.
    std::optional<Fact> previousFact;
    std::string previousService;
    auto endSession = [&] {
        if (sessionStop) ++s.stops[*sessionStop];
        sessionStop.reset();
    };
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        ++s.lines;
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        const bool valid = !record.is_discarded() && record.is_object() && record.contains("name") &&
                           record["name"].is_string() && !record["name"].get<std::string>().empty() &&
                           (!record.contains("parameters") || record["parameters"].is_object()) &&
                           (!record.contains("service") || record["service"].is_string()) &&
                           (!record.contains("type") || record["type"].is_string()) &&
                           (!record.contains("time") || record["time"].is_string());
        if (!valid) {
            s.malformedLines.push_back(number);
            continue;
        }
        const std::string service = record.value("service", "engine");  // older lines: the engine's
        const std::string type = record.value("type", "event");
        const std::string name = record["name"];
        const nlohmann::json parameters = record.value("parameters", nlohmann::json::object());
        ++s.records[{service, type, name}];

        double time = 0;
        const bool timed = record.contains("time") && parseRecordTime(record["time"], time);
        // A start with consent writes the collection setting, then the login: either begins a
        // session once the one running has events.
        const bool startOfRun = service == "sdk" && ((type == "event" && name == "login") ||
                                                     (type == "setting" && name == "analyticsCollectionEnabled"));
        if (!inSession || (startOfRun && sessionHasEvents) ||
            (timed && lastTime && time - *lastTime > kSessionGapSeconds)) {
            if (inSession) endSession();
            inSession = true;
            sessionHasEvents = false;
            ++s.sessions;
        }
        if (type == "event" && !(service == "sdk" && name == "login")) sessionHasEvents = true;
        if (timed) lastTime = time;

        std::optional<Fact> fact = type == "event" ? factOf(service, name, parameters) : std::nullopt;
        const bool sameAsPrevious = fact && previousFact && previousService != service &&
                                    previousFact->kind == fact->kind && previousFact->level == fact->level &&
                                    previousFact->position == fact->position;
        if (fact && !sameAsPrevious) {
            const int level = static_cast<int>(fact->level);
            if (fact->kind == "reach") {
                ++s.levelsReached[level];
                s.highestListPosition = std::max(s.highestListPosition, static_cast<int>(fact->position));
                sessionStop = level;
            } else {
                ++s.hintsPerLevel[level][fact->kind];
            }
        }
        previousFact = sameAsPrevious ? std::nullopt : fact;
        previousService = service;
    }
    if (inSession) endSession();
    return s;
}

void AnalyticsSummary::print(std::ostream& out) const {
    out << lines << " records";
    if (!malformedLines.empty()) {
        out << ", " << malformedLines.size() << " malformed and skipped (line";
        if (malformedLines.size() > 1) out << "s";
        for (size_t i = 0; i < malformedLines.size() && i < 10; ++i) out << (i ? ", " : " ") << malformedLines[i];
        if (malformedLines.size() > 10) out << ", ...";
        out << ")";
    }
    out << "\n\nRecords by name:\n";
    if (records.empty()) out << "  none\n";
    for (const auto& [key, count] : records) {
        const auto& [service, type, name] = key;
        // std::left stays in force until changed, while setw covers one item; std::right restores
        // the alignment for the counts and the sections below.
        out << "  " << std::left << std::setw(7) << service << std::setw(13) << type << std::setw(28) << name
            << std::right << std::setw(6) << count << "\n";
    }

    // Advances are summed over the levels: two to level 5 and one to level 6 print as 3 advances
    // to 2 levels.
    int reaches = 0;
    for (const auto& [level, count] : levelsReached) reaches += count;
    out << "\nLevels reached: " << reaches << " advances to " << levelsReached.size() << " levels";
    if (highestListPosition >= 0) out << ", furthest list position " << highestListPosition;
    out << "\n";
    for (const auto& [level, count] : levelsReached) out << "  " << std::setw(4) << level << std::setw(6) << count << "\n";

    out << "\nHints bought per level:\n";
    if (hintsPerLevel.empty()) out << "  none\n";
    for (const auto& [level, hints] : hintsPerLevel) {
        out << "  " << std::setw(4) << level << " ";
        bool first = true;
        for (const auto& [hint, count] : hints) {
            out << (first ? " " : ", ") << hint << " " << count;
            first = false;
        }
        out << "\n";
    }

    out << "\nWhere players stop: " << sessions << " session" << (sessions == 1 ? "" : "s");
    int stopped = 0;
    for (const auto& [level, count] : stops) stopped += count;
    if (stopped < sessions) out << " (" << sessions - stopped << " without a level reached)";
    out << "\n";
    std::vector<std::pair<int, int>> byCount(stops.begin(), stops.end());
    // The pairs arrive in level order and the stable sort keeps that order for ties: stops of 3:1,
    // 7:4 and 9:1 print as 7, 3, 9.
    std::stable_sort(byCount.begin(), byCount.end(), [](auto& a, auto& b) { return a.second > b.second; });
    for (const auto& [level, count] : byCount)
        out << "  " << std::setw(4) << level << std::setw(6) << count << " last level reached\n";
}

} // namespace pw
