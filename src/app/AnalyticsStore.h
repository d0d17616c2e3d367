// The players' records as the makers' store holds them: read over its HTTP interface (one row per
// record, copies sent twice counted once), summarised over every install or one as the analytics
// file is, with the daily's participation and a picture of the levels reached per install.
#pragma once

#include "app/AnalyticsSummary.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace pw {

class AnalyticsStore {
public:
    // The records of every install (install = "") or of one, in time order per install, rebuilt as
    // the lines of the analytics file. False with *error when the store cannot be read.
    static bool read(const std::string& storeUrl, const std::string& install,
                     std::map<std::string, std::vector<std::string>>& linesByInstall, std::string* error);

    // An install id the store can be asked about: 1..64 letters, digits, '-' or '_'.
    static bool validInstall(const std::string& install);

    struct Daily {
        int started = 0;    // installs that started that day's picture
        int completed = 0;  // installs that solved it
    };

    explicit AnalyticsStore(const std::map<std::string, std::vector<std::string>>& linesByInstall);

    void print(std::ostream& out) const;
    // An SVG bar chart: for each level, how many installs got no further than it.
    std::string plot() const;

    AnalyticsSummary total;                   // every install's records together
    std::map<std::string, int> furthestLevel;  // install → the highest combined level it reached (0: none)
    std::map<long, Daily> daily;               // the daily's date (YYYYMMDD) → participation

private:
    static void add(AnalyticsSummary& into, const AnalyticsSummary& from);
};

} // namespace pw
