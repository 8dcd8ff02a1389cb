#pragma once
// The coin spinner: after a rewarded advert (reward kind 1) its disc turns in
// half-section steps that slow towards the end, settles on a section and grants
// that section's coins.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/boot/RewardReceivers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SpiningManager : public engine::Behaviour, public boot::CoinSpinReward {
    PATROL_OBJECT(SpiningManager, engine::Behaviour);

    int section = 8;
    int totalAngle = 45;  // degrees per section, 360 / section
    std::vector<int> PrizeName;
    std::vector<std::string> spriteName;
    engine::Ref<engine::GameObject> RewardPannel;
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::Image> winimage;
    int randVal = 0;
    float timeInterval = 0;
    int finalAngle = 0;

    void Start() override;
    void SpinNow() override;
    void OffNow();
    // The disc's angle about its facing axis, in degrees.
    float DiscAngle() const { return discAngle_; }

private:
    engine::Routine Spin();
    void Turn(float degrees);
    float discAngle_ = 0;
};
