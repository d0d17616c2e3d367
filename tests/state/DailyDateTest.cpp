// The daily picture's calendar: day numbers, ISO dates and the choice of a day's level.
#include "state/DailyDate.h"

#include <gtest/gtest.h>

#include <set>

using namespace pw;

TEST(DailyDate, DayNumbersOfKnownDatesAndTheirWayBack) {
    struct Case { CivilDate date; long long days; };
    const Case cases[] = {{{1970, 1, 1}, 0},       {{1969, 12, 31}, -1},   {{2000, 2, 29}, 11016},
                          {{2000, 3, 1}, 11017},   {{2024, 12, 31}, 20088}, {{2026, 12, 25}, 20812},
                          {{1900, 3, 1}, -25508}};
    for (const Case& c : cases) {
        SCOPED_TRACE(isoDate(c.date));
        EXPECT_EQ(daysFromCivil(c.date), c.days);
        EXPECT_EQ(civilFromDays(c.days), c.date);
    }
    // Every day of several years goes there and back, one day after the other.
    for (long long d = daysFromCivil({1999, 1, 1}); d < daysFromCivil({2033, 1, 1}); ++d) {
        ASSERT_EQ(daysFromCivil(civilFromDays(d)), d);
        ASSERT_EQ(daysFromCivil(civilFromDays(d + 1)) - daysFromCivil(civilFromDays(d)), 1);
    }
}

TEST(DailyDate, OnlyRealDatesInTheIsoFormParse) {
    EXPECT_EQ(parseIsoDate("2026-12-25"), (CivilDate{2026, 12, 25}));
    EXPECT_EQ(parseIsoDate("2024-02-29"), (CivilDate{2024, 2, 29}));
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-1-01", "26-12-25",
                            "2026/12/25", "2026-12-2x", "", "2026-12-25 ", "+026-12-25"})
        EXPECT_FALSE(parseIsoDate(bad)) << bad;
    EXPECT_EQ(isoDate({2026, 1, 5}), "2026-01-05");
}

TEST(DailyDate, NoLevelComesBackWithinAsManyDaysAsThereAreLevels) {
    for (int count : {366, 400, 401, 512, 7919, 1000}) {
        for (CivilDate start : {CivilDate{2026, 1, 1}, CivilDate{2026, 12, 25}, CivilDate{2028, 2, 27}}) {
            SCOPED_TRACE(std::to_string(count) + " levels from " + isoDate(start));
            std::set<int> seen;
            const long long first = daysFromCivil(start);
            for (long long d = first; d < first + count; ++d) {
                const int i = dailyLevelIndex(d, count);
                ASSERT_GE(i, 0);
                ASSERT_LT(i, count);
                ASSERT_TRUE(seen.insert(i).second) << "day " << isoDate(civilFromDays(d)) << " repeats " << i;
            }
        }
    }
}

TEST(DailyDate, TheChoiceIsAFixedFunctionOfTheDay) {
    const long long day = daysFromCivil({2026, 12, 25});
    EXPECT_EQ(dailyLevelIndex(day, 400), dailyLevelIndex(day, 400));
    EXPECT_NE(dailyLevelIndex(day, 400), dailyLevelIndex(day + 1, 400));
    // Consecutive days do not walk the list in order.
    EXPECT_NE(dailyLevelIndex(day + 1, 400) - dailyLevelIndex(day, 400), 1);
    EXPECT_EQ(dailyLevelIndex(day, 0), -1);
    EXPECT_EQ(dailyLevelIndex(day, 1), 0);
    // Fewer levels than days: a level comes back only after every other one was shown.
    std::set<int> seen;
    for (long long d = day; d < day + 7; ++d) EXPECT_TRUE(seen.insert(dailyLevelIndex(d, 7)).second);
}
