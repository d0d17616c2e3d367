// The daily picture's calendar: from which date on how many of the sorted list's first entries
// the day's picture is chosen among, so that adding levels never moves the picture of a date.
#pragma once

#include "state/DailyDate.h"

#include <optional>
#include <string>
#include <vector>

namespace pw {

class DailyCalendar {
public:
    // The calendar's text asset at the root of the resources (dailyCalendar.json).
    static constexpr const char* kAsset = "dailyCalendar";

    // From the day from on, the daily is chosen among the first levels entries of the sorted
    // list (whose shipped entries never move). New levels enter the daily only with a new era,
    // from a date on; an era once shipped never changes.
    struct Era {
        CivilDate from;
        int levels = 0;
        bool operator==(const Era&) const = default;
    };

    // The eras of a calendar's text: {"eras": [{"from": "YYYY-MM-DD", "levels": N}, ...]}, dates
    // and counts both increasing. Nothing, with *why, for any other text.
    static std::optional<std::vector<Era>> parse(const std::string& text, std::string* why = nullptr);

    // The levels the daily of day is chosen among: the sorted list's first entries as many as the
    // era in force on day names (the first era's for a day before it); the whole list without
    // eras.
    static std::vector<int> levelsOn(const CivilDate& day, const std::vector<Era>& eras, const std::vector<int>& sorted);
    // The combined level of day's daily (0 when there are no levels).
    static int levelFor(const CivilDate& day, const std::vector<Era>& eras, const std::vector<int>& sorted);
    // The same from the two texts (the calendar's and the sorted list's); a calendar that cannot
    // be read counts as none, with a log line.
    static int levelFor(const CivilDate& day, const std::string& calendarText, const std::string& sortedText);
};

} // namespace pw
