#pragma once
// A car the player can drive, in one of two states. Parked: engine off,
// controller, camera settings and lamps off, the cone marker shown, the body
// stopped by a heavy drag and then held kinematic where it stands (a car left
// in mid-air lands on its wheels first), traffic behaviour back on for a
// traffic car. Ready: the reverse, behind an
// interstitial. While driven it pays for coins (each one hides for 5 s, so a
// pass pays once) and for checkpoint gates passed at 150 km/h or more, drains
// the health of enemy cars it pushes against, raises the wanted level on
// every collision with an AI car, and checks every frame whether it stands
// on the ground, so a car left in mid-air is settled once it lands.

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Rigidbody;
}
namespace vehicle {
class VehicleController;
}
class BrakeEmissionController;

enum class CarNames : int32_t {
    Policecar1 = 0,
    Policecar2 = 1,
    Policecar3 = 2,
    Policecar4 = 3,
    Policecar5 = 4,
    Policecar6 = 5,
    Policecar7 = 6
};

class VehicleProperties_CV : public engine::Behaviour {
    PATROL_OBJECT(VehicleProperties_CV, engine::Behaviour);

    static constexpr float kDrivingDrag = 0.05f;
    static constexpr float kParkedDrag = 50;
    static constexpr float kLandingDrag = 5;
    static constexpr float kLandingAngularDrag = 0.05f;
    static constexpr float kHighBrakeKeep = 0.999f;  // share of the velocity kept by HighForceBrake
    static constexpr int kAudioWaitMs = 1000;
    static constexpr int kAirHoldMs = 500;
    static constexpr float kSettleSeconds = 1;
    static constexpr float kGroundProbeRise = 0.5f;  // the ground ray starts this far above the origin
    static constexpr float kStopSeconds = 0.3f;      // the parked drag stops a car within this
    static constexpr float kCheckpointSpeed = 150;   // km/h
    static constexpr int kPickupCoins = 10;
    static constexpr float kCoinHiddenSeconds = 5;
    static constexpr float kEffectSeconds = 3;
    static constexpr float kTextSeconds = 2;
    static constexpr float kWantedStep = 0.2f;
    static constexpr float kPushDamageDivisor = 1.2f;  // damage per contact step = time scale / this
    static constexpr const char* kAudioRoot = "All Audio Sources";

    engine::Ref<engine::Transform> TpsPosition;  // where the character stands on leaving
    CarNames CurrentcarName = CarNames::Policecar1;
    engine::Ref<engine::GameObject> ConeEffect;
    engine::Ref<engine::Rigidbody> Rb;
    engine::Ref<vehicle::VehicleController> controller;
    engine::Ref<BrakeEmissionController> brakeEmissionController;
    bool Highbrake = false;
    engine::Ref<engine::GameObject> AllAudioSource;
    bool TrafficVehicle = false;
    bool Grounded = false;
    float groundCheckDistance = 1.1f;
    engine::LayerMask LayerMask = engine::kAllLayers;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    void VehicleReadyForDrive();
    void GetOutVehicle();
    void HighForceBrake();
    void CheckisGrounded();
    void PlayEffect();
    void OffEffect();
    void OffCoinsEffect();
    void offcheckpointtext();
    void OnBrakeLight();
    void OffBrakeLight();

    const engine::RaycastHit& groundHit() const { return hit; }

private:
    engine::Task ReadyForDrive();
    engine::Task Park();
    engine::Task LandFromAir();
    engine::Routine Settle();
    engine::Routine HoldWhenStopped();
    engine::Routine ShowCoinLater(engine::Ref<engine::GameObject> coin);
    void SetDriven(bool on);
    void SetTrafficParts(bool on);
    void SetShadowPlane(bool visible);
    void FindAudioRoot();
    void PassCheckpoint();
    void PickUpCoin(engine::GameObject& coin);
    static void Pay(int coins);
    engine::Vector3 hitPoint() const { return hit.point; }

    engine::RaycastHit hit;
    int drives_ = 0;  // times readied; a park still waiting checks it
    engine::RoutineId settling_ = 0;
    std::string AiCarTag = "AiCar";
    std::string TrafficCar = "TrafficCar";
    std::string StuntTag = "Stunt";
    std::string FailTag = "Fail";
    std::string CallManagerTrue = "Call";
    std::string AiCarTage = "AiCar";
};
