#pragma once
// A car on a Rigidbody with four raycast wheels. Every physics step it reads
// its inputs (the player's axes and keys, or values set by AI or game code),
// drives, brakes and steers the wheels, holds the body level with anti-roll
// bars, runs the handling aids of the chosen preset, reports the rear-right
// tyre's slip to the drift scorer, then runs the nitro step.
//
// Inputs: gas, brake and handbrake 0..1, steer -1..1, boost 1 (off) or above
// 1.5 (nitro). Player input: axes "Vertical" (gas up, brake down) and
// "Horizontal", Space the handbrake, LeftShift the nitro.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "platform/vehicle/WheelCollider.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace vehicle {

class IDriftSignal;
class VehicleCamera;
class VehicleChassis;

enum class DriveAxle { Front, Rear, All };

class VehicleController final : public engine::Behaviour {
    PATROL_OBJECT(VehicleController, engine::Behaviour);

    // --- Wheels (front left, front right, rear left, rear right) ---
    engine::Ref<WheelCollider> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
    DriveAxle driveAxle = DriveAxle::Rear;

    // --- Control ---
    bool canControl = true;           // the car answers any input at all
    bool externalController = false;  // inputs are set by AI or game code, not read
    bool engineRunning = false;
    float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0;
    float boostInput = 1;

    // --- Engine and gearbox ---
    float maxSpeed = 200;        // km/h
    float maxReverseSpeed = 35;  // km/h
    float engineForce = 7000;    // N at the driven tyres in first gear
    float brakeForce = 13000;    // N, all four tyres
    float maxSteerAngle = 36;    // degrees at standstill
    int gearCount = 5;

    // --- Fuel ---
    float fuelTank = 62;            // litres; no throttle when empty
    float fuelConsumption = 0.05f;  // litres per second at full throttle

    // --- Lights ---
    bool lowBeamHeadLightsOn = false;

    // --- Stability ---
    float antiRollFrontHorizontal = 9000;  // N per metre of travel difference
    float antiRollRearHorizontal = 7000;
    bool useCounterSteering = false;
    float counterSteeringFactor = 0.5f;
    float downforce = 2.0f;  // N per (m/s)^2

    engine::Ref<VehicleChassis> chassis;  // the body-lean behaviour; found among the children if unset

    // --- Nitro ---
    bool useNOS = true;
    float NoS = 100;              // 0..100
    float NoSConsumption = 25;    // per second
    float nitroAcceleration = 5;  // m/s^2 along the car's forward axis
    engine::Ref<VehicleCamera> followCamera;
    engine::Ref<engine::AudioSource> nitroSound, blowOffSound;
    // Called after each nitro step with whether the nitro fired (HUD fills).
    std::function<void(VehicleController&, bool fired)> onNitroStep;

    // --- Collisions ---
    float minimumCollisionForce = 5;  // m/s of relative speed
    std::vector<std::shared_ptr<engine::AudioClip>> crashClips;
    engine::Ref<engine::AudioSource> crashSound;
    bool takedamege = false;  // the game's damage step charges health for hard hits
    // The collision step: `ignoreCollision` first (true drops the collision
    // entirely); after the crash sound `onCrash` (false stops before the
    // controller's own camera shake). Either may be empty.
    std::function<bool(const engine::Collision&)> ignoreCollision;
    std::function<bool(VehicleController&, const engine::Collision&)> onCrash;

    // --- Operations ---
    void StartEngine();
    void KillEngine();
    void ToggleEngine();  // starts a stopped engine, stops a running one
    void ToggleLights() { lowBeamHeadLightsOn = !lowBeamHeadLightsOn; }
    // Upright on the ground below where the car is, facing its heading, at rest.
    void ResetCar();
    void ResetCar(const engine::Vector3& position, const engine::Quaternion& rotation);
    void SetInputs(float gas, float brake, float steer, float handbrake);

    // --- Read-outs ---
    float speed() const;  // km/h, signed along the car's forward axis
    float engineRPM() const { return engineRPM_; }
    int currentGear() const { return currentGear_; }  // -1 reverse, 0 neutral, 1..gearCount
    bool nitroActive() const { return nitroActive_; }
    float rearRightSidewaysSlip() const;
    bool isDrifting() const { return drifting_; }
    engine::Rigidbody* body() const { return body_.get(); }
    std::array<WheelCollider*, 4> wheels() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void ReadPlayerInput();
    void DriveWheels(float dt);
    void ApplyAntiRoll(WheelCollider* left, WheelCollider* right, float stiffness);
    void ApplyHandlingAids(float dt);
    void GuardAgainstSpin(float dt);
    void ReportDrift();
    void NitroStep(float dt);
    void UpdateGearbox(float forwardSpeed);
    void BurnFuel(float dt);

    engine::Ref<engine::Rigidbody> body_;
    IDriftSignal* driftSignal_ = nullptr;  // a component of this object; dropped with it
    engine::Ref<engine::Component> driftSignalOwner_;
    float engineRPM_ = 0;
    int currentGear_ = 0;
    bool nitroActive_ = false;
    bool drifting_ = false;
    bool brakeHeldFromMotion_ = false;
};

}  // namespace vehicle
