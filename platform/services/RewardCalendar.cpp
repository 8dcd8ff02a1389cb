/*
 * Converts wall-clock moments to local dates and text and back, and works out from two dates which
 * daily reward is due. The conversions go through the C library's broken-down time, which counts
 * years from 1900 and months from 0, so those fields are shifted on the way in and out. The cycle
 * rule reads no clock: the caller passes today's date in.
 */
#include "platform/services/RewardCalendar.h"

#include <cstdio>
#include <ctime>

namespace services {
namespace {

std::tm LocalTm(WallTime t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

bool ValidDay(int day) {
    return day >= 1 && day <= 7;
}

}  // namespace

std::chrono::year_month_day LocalDate(WallTime t) {
    const std::tm tm = LocalTm(t);
    return std::chrono::year_month_day{std::chrono::year{tm.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

std::string FormatLocalDateTime(WallTime t) {
    const std::tm tm = LocalTm(t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

std::optional<WallTime> ParseLocalDateTime(std::string_view text) {
    // A full "2024-03-05 07:08:09" has 19 characters; together with the %n count below, this
    // refuses trailing text and shortened fields.
    if (text.size() != 19) return std::nullopt;
    const std::string copy(text);
    int year, month, day, hour, minute, second, consumed = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6 ||
        consumed != 19)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies at that moment.
    tm.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&tm);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

WallTime StartOfNextLocalDay(WallTime t) {
    std::tm tm = LocalTm(t);
    // mktime carries 32 January over to 1 February. Adding 24 hours instead would miss midnight on
    // days when the clocks change.
    tm.tm_mday += 1;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

CycleState EvaluateCycle(std::optional<std::chrono::year_month_day> lastClaim, int lastDay,
                         std::chrono::year_month_day today) {
    if (!lastClaim) return {true, 1};
    // Going through sys_days makes 31 January to 1 February a difference of one day.
    const auto days = (std::chrono::sys_days{today} - std::chrono::sys_days{*lastClaim}).count();
    if (days == 0) return {false, ValidDay(lastDay) ? lastDay : 1};
    // Day 3 gives 3 % 7 + 1 = 4; day 7 gives 0 + 1 = 1.
    if (days == 1 && ValidDay(lastDay)) return {true, lastDay % 7 + 1};
    return {true, 1};
}

}  // namespace services
