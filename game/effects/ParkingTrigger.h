#pragma once
// A one-shot trigger: the first car or player to enter it starts `animator`
// (an animation elsewhere in the scene, off until then) and the trigger
// removes itself.

#include "engine/core/World.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class ParkingTrigger : public engine::Behaviour {
    PATROL_OBJECT(ParkingTrigger, engine::Behaviour);

    engine::Ref<engine::Animator> animator;

    void OnTriggerEnter(engine::Collider& other) override;
};
