/*
 * Finds the level results in the scene and reads rewards from them by level number; an empty
 * object takes their place when there are none, so callers need no null check.
 */
#include "game/boot/LevelResults.h"

#include <string>

#include "engine/core/World.h"

namespace boot {
namespace {

class NoLevelResults final : public LevelResults {
public:
    const std::vector<int>& LevelRewards() const override { return none_; }
    int CoinsCollected() const override { return 0; }
    engine::GameObject* DrivenVehicle() const override { return nullptr; }
    bool InScene() const override { return false; }

private:
    std::vector<int> none_;
};

}  // namespace

std::optional<int> LevelResults::RewardOfLevel(int level) const {
    const std::vector<int>& rewards = LevelRewards();
    // With three rewards, level 3 reads index 2, while 0 and 4 give nullopt. Without the lower
    // bound, level 0 would wrap to a huge index.
    if (level < 1 || static_cast<size_t>(level) > rewards.size()) return std::nullopt;
    return rewards[static_cast<size_t>(level - 1)];
}

const LevelResults& LevelResults::Find(std::string_view who, std::string_view consequence) {
    if (const auto* live = engine::FindObjectOfType<LevelResults>(true)) return *live;
    engine::Debug::LogWarning(std::string(who) + ": no " + std::string(kImplementedBy) + " in the scene; " +
                              std::string(consequence));
    // Static because a reference to it leaves the function.
    static const NoLevelResults none;
    return none;
}

}  // namespace boot
