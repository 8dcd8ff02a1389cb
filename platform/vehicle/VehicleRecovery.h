#pragma once
// Puts a car back on the road. A car that falls below `fallHeight` (off the
// map), or lies on its side or roof for `flipSeconds`, is put back upright
// and at rest at its reset pose: where it started, until the game sets
// another (a checkpoint, the last safe position). While the player drives it
// (the controller reads input), R puts it back on its wheels where it is.
//
// Needs a VehicleController on the same object.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vehicle {

class VehicleController;

class VehicleRecovery final : public engine::Behaviour {
    PATROL_OBJECT(VehicleRecovery, engine::Behaviour);

    float fallHeight = -20;    // world height below which the car is put back
    float flipSeconds = 3;     // on its side or roof this long
    float flippedUpY = 0.3f;   // the car's up axis below this height counts as flipped
    bool readResetKey = true;  // R while the player drives
    engine::Vector3 resetPosition{0};
    engine::Quaternion resetRotation{1, 0, 0, 0};
    // Called after every put-back, with whether it went to the reset pose
    // (false: upright in place).
    std::function<void(VehicleRecovery&, bool toResetPose)> onRecovered;

    void SetResetPose(const engine::Vector3& position, const engine::Quaternion& rotation);
    // To the reset pose, upright (only its heading is kept), at rest.
    void Respawn();
    // Upright where it is, on the ground below, facing its heading.
    void ResetUpright();

    float flippedTime() const { return flippedTime_; }
    int recoveries() const { return recoveries_; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Ref<VehicleController> controller_;
    bool poseSet_ = false;
    float flippedTime_ = 0;
    int recoveries_ = 0;
};

}  // namespace vehicle
