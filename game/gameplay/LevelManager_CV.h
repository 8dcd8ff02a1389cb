#pragma once
// The hub of the gameplay scene: the player cars, the on-foot character, the
// level configurations, cameras and HUD canvases, the per-level rewards and
// the police pursuit template. In free mode it places the chosen car and the
// character when it wakes; on its first frame it pushes the level's
// objective statement to the HUD (not in snow levels); every frame it scrolls
// the objective cone's materials. Objective reports (TaskCompleted) go to the
// current level configuration.
//
// Until walking to a car is part of the level, the player starts in the
// selected car, driving: `SelectedPlayer` is the car being driven.

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "game/boot/LevelResults.h"
#include "game/boot/RewardReceivers.h"

namespace engine {
class Material;
}
namespace vehicle {
class VehicleCamera;
class VehicleController;
class WaypointContainer;
}  // namespace vehicle
class CV_PlayerCamera;
class LevelProperties_KT;

class LevelManager_CV : public engine::Behaviour, public boot::LevelResults, public boot::RepairReward {
    PATROL_OBJECT(LevelManager_CV, engine::Behaviour);

    static inline engine::Ref<LevelManager_CV> instace;  // the singleton
    static constexpr int kRepairPrice = 1200;

    std::vector<engine::Ref<engine::GameObject>> Players;  // by vehicle number ("SELECTEDPlayer")
    bool FirstCar = true;
    engine::Ref<engine::GameObject> PoliceCarAi;
    engine::Ref<engine::Transform> AiFolder;
    std::vector<int> Reward;  // coins per level, level 1 first
    engine::Ref<LevelProperties_KT> currentLevelPropertiesKT;
    engine::Ref<LevelProperties_KT> freeModeLevelPropertiesKT;
    engine::Ref<engine::GameObject> SelectedPlayer;
    engine::Ref<engine::GameObject> TPSPlayer;
    engine::Ref<engine::GameObject> FreeMode;
    engine::Ref<engine::GameObject> coinBar;  // its child text shows the balance
    int CurrentLevel = 0;
    int coinsCounter = 0;  // coins added on top of the reward by the money counter
    engine::Ref<vehicle::VehicleCamera> vehicleCamera;
    engine::Ref<CV_PlayerCamera> Tpscamera;
    engine::Ref<engine::GameObject> navigationCanvas;
    engine::Ref<engine::GameObject> dashboardCanvas;
    engine::Ref<vehicle::WaypointContainer> waypoint;
    std::shared_ptr<engine::Material> ConEffectMaterial;
    std::shared_ptr<engine::Material> ConeEffect;
    engine::Vector3 LastPosition{0};
    engine::Quaternion LastRotation{0, 0, 0, 0};
    bool Siran = false;
    bool StopPlayer = false;
    float multiplaxerForConeEffect = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetTransform(engine::Ref<engine::Transform> TpsPosition, engine::Ref<engine::Transform> PlayerPosition);
    void PlaySiren();
    void HideControlAndStopPlayer();
    void HideControlAndStopVehicle();
    void Respawn();
    void TaskCompleted();
    void RepairNow() override;
    void RepairNowcoin();

    // What the result panels' money counter reads.
    const std::vector<int>& LevelRewards() const override { return Reward; }
    int CoinsCollected() const override { return coinsCounter; }
    engine::GameObject* DrivenVehicle() const override { return SelectedPlayer.get(); }

    // The car being driven, or null.
    vehicle::VehicleController* CurrentCar() const;
    float coneOffset() const { return offset; }

private:
    void PlaceFreeModeVehicle();
    engine::Routine PushObjectiveStatement();
    void RestoreHealth();

    float offset = 0;
};
