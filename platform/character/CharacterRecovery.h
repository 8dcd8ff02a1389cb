#pragma once
// Puts the walking player back when he falls below `fallHeight` (off the
// map): upright and at rest at the reset pose, which is where he started
// until the game sets another.
//
// Needs a Rigidbody on the same object.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace character {

class CharacterRecovery final : public engine::Behaviour {
    PATROL_OBJECT(CharacterRecovery, engine::Behaviour);

    float fallHeight = -20;  // world height below which he is put back
    engine::Vector3 resetPosition{0};
    engine::Quaternion resetRotation{1, 0, 0, 0};
    std::function<void(CharacterRecovery&)> onRecovered;  // after every put-back

    void SetResetPose(const engine::Vector3& position, const engine::Quaternion& rotation);
    // To the reset pose, facing its heading, at rest.
    void Respawn();
    int recoveries() const { return recoveries_; }

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> body_;
    bool poseSet_ = false;
    int recoveries_ = 0;
};

}  // namespace character
