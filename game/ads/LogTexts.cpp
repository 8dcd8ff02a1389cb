/*
 * Formats reward amounts and time stamps for log lines.
 */
#include "game/ads/LogTexts.h"

#include <charconv>
#include <chrono>

#include "platform/services/RewardCalendar.h"

namespace Corvane_Mediation {

std::string AmountText(double amount) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the range up to `end`. The
    // to_string fallback would give six decimals, "2.500000" for 2.5.
    const auto [end, error] = std::to_chars(text, text + sizeof text, amount);
    return error == std::errc() ? std::string(text, end) : std::to_string(amount);
}

std::string DateTimeText(int64_t unixMilliseconds) {
    return services::FormatLocalDateTime(std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds(unixMilliseconds))));
}

}  // namespace Corvane_Mediation
