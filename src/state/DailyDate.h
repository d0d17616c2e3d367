// Calendar dates of the daily picture: day numbers, ISO text, the local date and the daily's level.
#pragma once

#include <optional>
#include <string>

namespace pw {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const CivilDate&) const = default;
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar (negative before it).
long long daysFromCivil(const CivilDate& date);
CivilDate civilFromDays(long long days);
// "YYYY-MM-DD" of a real calendar date; nothing for any other text.
std::optional<CivilDate> parseIsoDate(const std::string& text);
std::string isoDate(const CivilDate& date);
// Today in the player's local time.
CivilDate localToday();

// The position among levelCount levels of the daily picture of a day: a fixed function of the
// day, the same for everyone, that gives each of any levelCount days in a row another position
// (so with 366 levels or more no level comes back within a year). -1 when there are no levels.
int dailyLevelIndex(long long dayNumber, int levelCount);

} // namespace pw
