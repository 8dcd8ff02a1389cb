#pragma once
// Local calendar dates and the seven-day cycle rule of the daily rewards,
// apart from any component so the rule can be checked day by day.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services {

using WallTime = std::chrono::system_clock::time_point;

// The local calendar date of `t` (the machine's time zone).
std::chrono::year_month_day LocalDate(WallTime t);
// "YYYY-MM-DD HH:MM:SS" in local time.
std::string FormatLocalDateTime(WallTime t);
// The inverse of FormatLocalDateTime; nullopt for anything else (impossible
// dates such as 2024-02-30 included).
std::optional<WallTime> ParseLocalDateTime(std::string_view text);
// Local midnight at the start of the day after `t`'s.
WallTime StartOfNextLocalDay(WallTime t);

struct CycleState {
    bool available;  // a claim can be made today
    int day;         // 1..7: what a claim now gives, or what was claimed today
};

// `lastClaim` is the date of the last claim (none before the first), `lastDay`
// the day it gave. A claim on the day after the last moves the cycle on (7 is
// followed by 1); a later claim, a last claim dated in the future (the clock
// was set back) or a stored day outside 1..7 starts again at day 1.
CycleState EvaluateCycle(std::optional<std::chrono::year_month_day> lastClaim, int lastDay,
                         std::chrono::year_month_day today);

}  // namespace services
