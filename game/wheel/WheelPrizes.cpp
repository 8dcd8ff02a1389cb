/*
 * Looks a sector's prize up by name in a constant table. The table has static storage, so a
 * returned pointer stays valid and callers need not copy or free it.
 */
#include "game/wheel/WheelPrizes.h"

#include <array>

namespace wheel {

namespace {

// Values follow the member order of WheelPrize: name, text, coins, spins, item, doubleOffered,
// isLoss. Rows that stop at the item keep the defaults, so doubling is offered; "jackpot" and
// "lost" switch it off. The array size has to change along with the number of rows.
constexpr std::array<WheelPrize, 9> kPrizes{{
    {"spin", "Congrats!!! You Have Won A <color=#00FF0B><b>Free Spin.</b></color>", 0, 1, {}},
    {"1000", "Congrats!!! You Have Won <color=#00FF0B><b>1000 Coins.</b></color>", 1000, 0, {}},
    {"2000", "Congrats!!! You Have Won <color=#00FF0B><b>2000 Coins.</b></color>", 2000, 0, {}},
    {"3000", "Congrats!!! You Have Won <color=#00FF0B><b>3000 Coins.</b></color>", 3000, 0, {}},
    {"5000", "Congrats!!! You Have Won <color=#00FF0B><b>5000 Coins.</b></color>", 5000, 0, {}},
    {"pan", "Congrats!!! You Have Won 2 <color=#00FF0B><b>Pans.</b></color>", 0, 0, "pan"},
    {"skateboard", "Congrats!!! You Have Won 2 <color=#00FF0B><b>Sketeboards.</b></color>", 0, 0, "skateboard"},
    {"jackpot",
     "Great!!!\nYou Have Won 2 <color=#00FF0B><b>Spins</b></color> and <color=#00FF0B><b>1000 Coins.</b></color>",
     1000,
     2,
     {},
     false},
    {"lost", "Oops!!! \nBetter Luck Next Time.", 0, 0, {}, false, true},
}};

}  // namespace

const WheelPrize* FindWheelPrize(std::string_view name) {
    // The match is exact, including case: "Spin" does not find "spin".
    for (const WheelPrize& prize : kPrizes)
        if (prize.name == name) return &prize;
    return nullptr;
}

}  // namespace wheel
