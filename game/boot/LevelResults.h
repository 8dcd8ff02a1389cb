#pragma once
// What the result panels' money counter needs of the level being played: the
// reward list, the coins collected and the car being driven.
//
// The gameplay screen that owns these (the level manager) implements the
// interface beside its behaviour base and so publishes it just by being in the
// scene; nothing registers it:
//
//     class LevelManager_CV : public engine::Behaviour, public boot::LevelResults {
//         const std::vector<int>& LevelRewards() const override { return Reward; }
//         int CoinsCollected() const override { return coinsCounter; }
//         engine::GameObject* DrivenVehicle() const override { return SelectedPlayer.get(); }
//     };
//
// Readers call LevelResults::Find, which looks the live implementation up in the
// current world (hidden objects too) like the ads facade, and falls back to
// empty results with one log line when the scene has none.

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace boot {

class LevelResults {
public:
    // The class that implements this in the game, for log lines.
    static constexpr std::string_view kImplementedBy = "LevelManager_CV";

    virtual ~LevelResults() = default;

    // Coins per level, level 1 first (the level manager's `Reward`).
    virtual const std::vector<int>& LevelRewards() const = 0;
    // Coins picked up during the level, credited on top of the reward (`coinsCounter`).
    virtual int CoinsCollected() const = 0;
    // The car being driven (`SelectedPlayer`); null when there is none.
    virtual engine::GameObject* DrivenVehicle() const = 0;

    // False only for the empty results Find falls back to.
    virtual bool InScene() const { return true; }

    // The reward of 1-based `level`; nullopt when the list has no entry for it.
    std::optional<int> RewardOfLevel(int level) const;

    // The live results, or empty ones (no rewards, no coins, no car) after the
    // line "<who>: no LevelManager_CV in the scene; <consequence>".
    static const LevelResults& Find(std::string_view who, std::string_view consequence);
};

}  // namespace boot
