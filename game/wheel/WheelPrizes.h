#pragma once
// The prize names a fortune wheel sector may carry, what the win panel says for
// each, and what a claim (or a doubled claim) grants.

#include <optional>
#include <string_view>

namespace wheel {

struct WheelPrize {
    std::string_view name;
    std::string_view panelText;
    int coins = 0;          // claim; a doubled claim grants twice as much
    int spins = 0;          // likewise
    std::string_view item;  // a counter key that gets +2 (doubled +4), or empty
    bool doubleOffered = true;
    bool isLoss = false;
};

// Null for a name the wheel does not know: that sector grants nothing.
const WheelPrize* FindWheelPrize(std::string_view name);

}  // namespace wheel
