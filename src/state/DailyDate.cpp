// Calendar arithmetic of the daily picture (civil dates to day numbers and back) and its level choice.
#include "state/DailyDate.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace pw {

long long daysFromCivil(const CivilDate& date) {
    // Years counted from March, so that the leap day ends a year; eras of 400 years.
    const long long y = static_cast<long long>(date.year) - (date.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long monthFromMarch = (date.month + 9) % 12;
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    CivilDate out;
    out.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    out.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
    return out;
}

std::optional<CivilDate> parseIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t from, size_t length, int& value) {
        const char* begin = text.data() + from;
        const char* end = begin + length;
        for (const char* p = begin; p < end; ++p)
            if (*p < '0' || *p > '9') return false;
        return std::from_chars(begin, end, value).ptr == end;
    };
    CivilDate d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day)) return std::nullopt;
    if (d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    // A day past the month's end comes back as another date.
    if (!(civilFromDays(daysFromCivil(d)) == d)) return std::nullopt;
    return d;
}

std::string isoDate(const CivilDate& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

CivilDate localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int dailyLevelIndex(long long dayNumber, int levelCount) {
    if (levelCount <= 0) return -1;
    const long long n = levelCount;
    // A step that shares no factor with the count visits every position once per count days;
    // the offset keeps the first day of the calendar from being the first level.
    long long step = 7919 % n;
    while (std::gcd(step, n) != 1) step = (step + 1) % n;
    const long long x = ((dayNumber % n) + n) % n;
    return static_cast<int>((step * x + 2654435761LL % n) % n);
}

} // namespace pw
