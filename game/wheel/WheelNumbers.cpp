/*
 * Formats a whole number, setting the sign aside so that it is not counted as a digit.
 */
#include "game/wheel/WheelNumbers.h"

namespace wheel {

std::string GroupedNumber(long long value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // Going from right to left keeps the remaining positions valid: 1234567 gets commas at 4, then
    // at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return negative ? "-" + digits : digits;
}

}  // namespace wheel
