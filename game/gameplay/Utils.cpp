#include "game/gameplay/Utils.h"

#include <cstdint>

std::string Utils::FormatSpaceNumber(int number) {
    // Widened first: the magnitude of INT_MIN does not fit an int.
    const int64_t value = number;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}
