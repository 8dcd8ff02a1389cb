#pragma once
// The small gameplay scene with walking added: a flat ground, one drivable
// car with its exit point and a handle trigger at its left side, the walking
// character beside it, the on-foot manager with both camera roots and the
// traffic spawn centre, and the get-in button.

#include "GameplayRig.h"

namespace character {
class ThirdPersonCharacter;
}
namespace vehicle {
class VehicleController;
}
class GameControl;
class GameManager;
class VehicleProperties_CV;

namespace gameplay_test {

struct OnFootRig {
    explicit OnFootRig(RigOptions options = {});

    // Puts the character at the car's handle / 20 m away, and runs a few
    // physics steps so the handle trigger notices.
    void WalkToHandle();
    void WalkAway();
    // Starts the get-in / get-out sequence and runs past its 50-ms wait.
    void GetIn();
    void GetOut();

    GameplayRig rig;
    vehicle::VehicleController* car = nullptr;
    VehicleProperties_CV* properties = nullptr;
    engine::Transform* exitPoint = nullptr;
    engine::GameObject* handle = nullptr;
    character::ThirdPersonCharacter* walker = nullptr;
    GameManager* game = nullptr;
    GameControl* control = nullptr;
    engine::GameObject* getInButton = nullptr;
    engine::GameObject* vehicleCamera = nullptr;
    engine::GameObject* tpsCamera = nullptr;
    engine::Transform* trafficSpawn = nullptr;
};

}  // namespace gameplay_test
