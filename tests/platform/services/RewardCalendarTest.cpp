/*
 * Checks the date rules behind the daily rewards without a world or a panel. EvaluateCycle takes
 * the last claim's date, its day number and today, and gives whether a reward is due and for which
 * day. The second test covers the conversion between local instants and the text kept in the
 * store.
 */
#include <gtest/gtest.h>

#include "LocalTime.h"
#include "platform/services/RewardCalendar.h"

namespace services_test {
namespace {

using namespace std::chrono;
using services::CycleState;
using services::EvaluateCycle;

constexpr year_month_day kToday{year{2024}, month{3}, day{10}};

// No date in lastClaim means that nothing was ever claimed.
struct CycleCase {
    const char* label;
    std::optional<year_month_day> lastClaim;
    int lastDay;
    CycleState expected;
};

TEST(RewardCalendar, CycleRuleDayByDay) {
    // Days can be added to sys_days but not to year_month_day, so the rows step from this value
    // and convert back.
    const sys_days today{kToday};
    // Only a claim dated exactly yesterday, with a day number from 1 to 7, moves the cycle on. The
    // month-end row falls under this too: 29 February is ten days before 10 March, so it gives day
    // 1.
    const CycleCase cases[] = {
        {"first claim ever", std::nullopt, 0, {true, 1}},
        {"claimed earlier today", kToday, 3, {false, 3}},
        {"yesterday's day 3 leads to day 4", year_month_day{today - days{1}}, 3, {true, 4}},
        {"day 7 is followed by day 1", year_month_day{today - days{1}}, 7, {true, 1}},
        {"a missed day starts again", year_month_day{today - days{2}}, 5, {true, 1}},
        {"a claim dated in the future starts again", year_month_day{today + days{1}}, 5, {true, 1}},
        {"a stored day out of range starts again", year_month_day{today - days{1}}, 9, {true, 1}},
        {"across a month end", year_month_day{sys_days{year{2024} / 2 / 29}}, 2, {true, 1}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.label);
        const CycleState got = EvaluateCycle(c.lastClaim, c.lastDay, kToday);
        EXPECT_EQ(got.available, c.expected.available);
        EXPECT_EQ(got.day, c.expected.day);
    }
    // 2024 is a leap year, so 29 February and 1 March are neighbours and day 2 leads to day 3.
    EXPECT_EQ(EvaluateCycle(year_month_day{sys_days{year{2024} / 2 / 29}}, 2, year{2024} / 3 / 1).day, 3)
        << "the day after 29 February is the next day";
}

TEST(RewardCalendar, DateTimeTextRoundTripsAndRejectsAnythingElse) {
    const auto t = Local(2024, 5, 1, 9, 30, 15);
    EXPECT_EQ(services::FormatLocalDateTime(t), "2024-05-01 09:30:15");
    EXPECT_EQ(services::ParseLocalDateTime("2024-05-01 09:30:15"), t);
    EXPECT_EQ(services::LocalDate(t), year_month_day(year{2024}, month{5}, day{1}));
    // The next day here also changes the month and the year.
    EXPECT_EQ(services::StartOfNextLocalDay(Local(2024, 12, 31, 23, 59, 59)), Local(2025, 1, 1, 0, 0, 0));

    // Dates that do not exist, hour 24, a T as separator, trailing characters and missing leading
    // zeros are all refused, not adjusted to a nearby time.
    for (const char* bad : {"", "yesterday", "2024-02-30 10:00:00", "2024-13-01 00:00:00", "2024-05-01T10:00:00",
                            "2024-05-01 10:00:00x", "2024-05-01 24:00:00", "2024-5-1 10:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(services::ParseLocalDateTime(bad).has_value());
    }
}

}  // namespace
}  // namespace services_test
