#pragma once
// Keeps the level's view of "the player's car" on the car in use: the level
// manager's selected car, the dashboard, the follow camera and each car's
// put-back pose. At the start it lets the cars settle on their wheels with
// the handbrake on and then parks every one the player is not in; the
// character starts turned towards the chosen car. After a
// get-out the on-foot camera looks the way the car faced, so the view does
// not swing round. A door shuts at every switch.

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "game/gameplay/PlayerStatus.h"

class CV_PlayerCamera;
namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
namespace character {
class ThirdPersonCharacter;
}
namespace vehicle {
class VehicleController;
class VehicleDashboard;
}  // namespace vehicle

namespace content::gameplay {

class OnFootCars final : public engine::Behaviour {
    PATROL_OBJECT(OnFootCars, engine::Behaviour);

    static constexpr float kSettleSeconds = 1;

    std::vector<engine::Ref<vehicle::VehicleController>> cars;
    engine::Ref<vehicle::VehicleDashboard> dashboard;
    engine::Ref<CV_PlayerCamera> onFootCamera;
    engine::Ref<character::ThirdPersonCharacter> walker;
    engine::Ref<engine::AudioSource> doorSound;  // a door shutting at each switch
    std::shared_ptr<engine::AudioClip> doorClip;

    void Start() override;
    void Update() override;

private:
    engine::Routine SettleThenPark();
    void Park(vehicle::VehicleController& car);
    void StartedDriving(engine::GameObject& car);
    void StartedWalking(const engine::GameObject& car);
    void FaceTheCar();
    void ShowSpeed(bool shown);
    void Look(float yaw, float pitch);
    void FollowResetPose();

    PlayerStatus status_ = PlayerStatus::ThirdPerson;
    engine::Vector3 resetPosition_{0};
};

}  // namespace content::gameplay
