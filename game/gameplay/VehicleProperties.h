#pragma once
// The older per-car behaviour, still on every player car: the vehicle
// controller's display name for the car, the stunt effects and coin pickups
// of its trigger routine (a collected coin hides for 5 s) and the fail
// triggers that end the level. Its immediate switches between parked and
// ready are kept for the scenes; the game uses VehicleProperties_CV's.

#include <vector>

#include "engine/core/World.h"

namespace engine {
class Rigidbody;
}
namespace vehicle {
class VehicleController;
class VehicleLight;
}  // namespace vehicle

enum class CarNamese : int32_t {
    MiniCar = 0,
    RedRacer = 1,
    BlueRacer = 2,
    ODRacer = 3,
    ODRacer2 = 4,
    BugatiRacer = 5,
    BugatiRacer2 = 6,
    BugatiRacer3 = 7,
    Jeep = 8,
    Jeep2 = 9,
    SinRacer = 10,
    YellowRacer = 11
};

// The display name of a car name value ("MiniCar"), empty outside the list.
const char* CarNameText(CarNamese name);

class VehicleProperties : public engine::Behaviour {
    PATROL_OBJECT(VehicleProperties, engine::Behaviour);

    static constexpr float kCashEffectSeconds = 2;
    static constexpr float kCoinHiddenSeconds = 5;
    static constexpr int kPickupCoins = 10;
    static constexpr float kDrivingDrag = 0.05f;
    static constexpr float kParkedDrag = 50;

    engine::Ref<engine::Transform> TpsPosition;
    std::vector<engine::Ref<engine::GameObject>> StuntEffect;
    engine::Ref<engine::GameObject> Casheffect;
    CarNamese CurrentcarName = CarNamese::MiniCar;
    engine::Ref<engine::GameObject> MapPath;  // kept for the scenes
    engine::Ref<engine::GameObject> ConeEffect;
    engine::Ref<engine::Rigidbody> Rb;
    engine::Ref<vehicle::VehicleController> controller;
    std::vector<engine::Ref<vehicle::VehicleLight>> AllLights;
    bool UpdateLights = false;  // set to collect AllLights from the children (switched off)
    bool TrafficVehicle = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    void VehicleReadyForDrive();
    void GetOutVehicle();
    void ShowRandomEffects();
    void OffCoinsEffect();
    void OnBrakeLight();
    void OffBrakeLight();

    std::string carName() const { return CarNameText(CurrentcarName); }

private:
    engine::Routine CollectCoin(engine::Ref<engine::GameObject> coin);
    void CollectLights();
    void SetDrivingParts(bool on);
    void SetLights(bool on);

    std::string AiCarTag = "TrafficCar";
    std::string StuntTag = "Stunt";
    std::string FailTag = "Fail";
    std::string CallManagerTrue = "Call";
};
