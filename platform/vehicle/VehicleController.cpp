/*
 * Runs a car from its inputs to the forces on its body. Each physics step takes inputs from the
 * player or leaves those an external controller has set, picks a gear, turns the pedals into one
 * command per axle and simulates the wheels. The later stages then read the wheel contacts for
 * handling aids and drift reporting, and nitro and fuel come last. Rendered frames only update the
 * wheels' looks. Collisions and resets enter through their own methods.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "platform/vehicle/DriftSignal.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleSettings.h"

namespace vehicle {

PATROL_REFLECT(VehicleController) {
    type.field("frontLeftWheel", &VehicleController::frontLeftWheel);
    type.field("frontRightWheel", &VehicleController::frontRightWheel);
    type.field("rearLeftWheel", &VehicleController::rearLeftWheel);
    type.field("rearRightWheel", &VehicleController::rearRightWheel);
    type.field("driveAxle", &VehicleController::driveAxle);
    type.field("chassis", &VehicleController::chassis);
    type.field("followCamera", &VehicleController::followCamera);
    type.field("nitroSound", &VehicleController::nitroSound);
    type.field("blowOffSound", &VehicleController::blowOffSound);
    type.field("crashSound", &VehicleController::crashSound);
    type.field("nitroAcceleration", &VehicleController::nitroAcceleration);
    type.field("maxReverseSpeed", &VehicleController::maxReverseSpeed);
    type.field("gearCount", &VehicleController::gearCount);
    type.field("counterSteeringFactor", &VehicleController::counterSteeringFactor);
    type.readonly("engineRPM", &VehicleController::engineRPM);
    type.readonly("nitroActive", &VehicleController::nitroActive);
    type.readonly("isDrifting", &VehicleController::isDrifting);
    type.field("canControl", &VehicleController::canControl);
    type.field("externalController", &VehicleController::externalController);
    type.field("engineRunning", &VehicleController::engineRunning);
    type.field("gasInput", &VehicleController::gasInput);
    type.field("brakeInput", &VehicleController::brakeInput);
    type.field("steerInput", &VehicleController::steerInput);
    type.field("handbrakeInput", &VehicleController::handbrakeInput);
    type.field("boostInput", &VehicleController::boostInput);
    type.field("maxSpeed", &VehicleController::maxSpeed);
    type.field("engineForce", &VehicleController::engineForce);
    type.field("brakeForce", &VehicleController::brakeForce);
    type.field("maxSteerAngle", &VehicleController::maxSteerAngle);
    type.field("fuelTank", &VehicleController::fuelTank);
    type.field("fuelConsumption", &VehicleController::fuelConsumption);
    type.field("lowBeamHeadLightsOn", &VehicleController::lowBeamHeadLightsOn);
    type.field("antiRollFrontHorizontal", &VehicleController::antiRollFrontHorizontal);
    type.field("antiRollRearHorizontal", &VehicleController::antiRollRearHorizontal);
    type.field("useCounterSteering", &VehicleController::useCounterSteering);
    type.field("useNOS", &VehicleController::useNOS);
    type.field("NoS", &VehicleController::NoS);
    type.field("NoSConsumption", &VehicleController::NoSConsumption);
    type.field("minimumCollisionForce", &VehicleController::minimumCollisionForce);
    type.field("takedamege", &VehicleController::takedamege);
    type.readonly("speed", &VehicleController::speed);
    type.readonly("currentGear", &VehicleController::currentGear);
    type.method("StartEngine", &VehicleController::StartEngine);
    type.method("KillEngine", &VehicleController::KillEngine);
    type.method("ToggleEngine", &VehicleController::ToggleEngine);
    type.method("ToggleLights", &VehicleController::ToggleLights);
    // The cast picks the overload without arguments; the bare name would be ambiguous between the
    // two ResetCar methods.
    type.method("ResetCar", static_cast<void (VehicleController::*)()>(&VehicleController::ResetCar));
}

namespace {
using engine::Vector3;
// Turns m/s into km/h: 25 m/s is 90 km/h. Velocities here are in m/s, while maxSpeed,
// maxReverseSpeed and speed() are in km/h.
constexpr float kKmh = 3.6f;
// Below this speed a car without throttle that is braked or switched off is
// held by static friction rather than left to creep.
constexpr float kHoldSpeed = 0.6f;  // m/s
// Spin guard of the drift-friendly handling (degrees between heading and travel).
constexpr float kSpinGuardAngle = 40, kSpinGuardHandbrakeAngle = 55, kSpinGuardRange = 30;
constexpr float kSpinGuardRate = 8;   // share of the opening yaw taken per second, fully past
constexpr float kSpinGuardSpeed = 4;  // m/s of travel below which a car may turn on the spot
}  // namespace

// The order is front left, front right, rear left, rear right. Entries may be null when a wheel is
// not assigned, so each loop over them has to check.
std::array<WheelCollider*, 4> VehicleController::wheels() const {
    return {frontLeftWheel.get(), frontRightWheel.get(), rearLeftWheel.get(), rearRightWheel.get()};
}

void VehicleController::Awake() {
    body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (!body_) engine::Debug::LogError("VehicleController on '" + name() + "' needs a Rigidbody on the same object");
    for (const auto& c : gameObject().components())
        if (auto* signal = dynamic_cast<IDriftSignal*>(c.get())) {
            // The interface is not a component type, so a Ref to the component behind it is kept
            // beside the raw pointer. ReportDrift tests that Ref before it uses the pointer. The
            // first match wins.
            driftSignal_ = signal;
            driftSignalOwner_ = engine::Ref<engine::Component>(c.get());
            break;
        }
    if (!chassis) chassis = engine::Ref<VehicleChassis>(GetComponentInChildren<VehicleChassis>(true));
    // Own-body hits would hold the car up on itself: wheels look past the car's layer.
    const int layer = gameObject().layer();
    // Clearing the bit hides everything else on the car's layer from the wheels as well. Layer 0
    // is left alone, or a car on that layer would lose any ground that shares it.
    for (WheelCollider* wheel : wheels())
        if (wheel && layer != 0) wheel->groundMask &= ~engine::LayerBit(layer);
    if (!frontLeftWheel || !frontRightWheel || !rearLeftWheel || !rearRightWheel)
        engine::Debug::LogWarning("VehicleController on '" + name() + "' is missing wheels; those corners do nothing");
}

void VehicleController::OnEnable() {
    // Only ever raises the limit; a body already allowed more than 7 keeps its own value.
    if (body_) body_->SetMaxAngularVelocity(std::max(body_->maxAngularVelocity(), 7.0f));
}

// The steps that refresh these flags do not run while the component is disabled, so a burn or a
// slide would otherwise seem to go on.
void VehicleController::OnDisable() {
    nitroActive_ = false;
    drifting_ = false;
}

void VehicleController::StartEngine() {
    engineRunning = true;
}
void VehicleController::KillEngine() {
    engineRunning = false;
}
void VehicleController::ToggleEngine() {
    engineRunning = !engineRunning;
}

// Writes the four pedal and steering inputs within their ranges. boostInput is not among them:
// when FixedUpdate zeroes the inputs, nitro stops because the gas falls below the 0.2 that
// NitroStep requires.
void VehicleController::SetInputs(float gas, float brake, float steer, float handbrake) {
    gasInput = std::clamp(gas, 0.0f, 1.0f);
    brakeInput = std::clamp(brake, 0.0f, 1.0f);
    steerInput = std::clamp(steer, -1.0f, 1.0f);
    handbrakeInput = std::clamp(handbrake, 0.0f, 1.0f);
}

// Signed speed along the car's heading in km/h: negative when rolling backwards, and near 0 in a
// slide straight sideways, however fast.
float VehicleController::speed() const {
    if (!body_) return 0;
    return glm::dot(body_->velocity(), transform().forward()) * kKmh;
}

// A missing or airborne wheel counts as no slip, which turns counter-steering, traction help and
// the drift flag off for that step.
float VehicleController::rearRightSidewaysSlip() const {
    const WheelCollider* wheel = rearRightWheel.get();
    return wheel && wheel->isGrounded() ? wheel->contact().sidewaysSlip : 0.0f;
}

void VehicleController::ReadPlayerInput() {
    if (const TouchDrivingInput* touch = VehicleSettings::Of(world()).touchInput()) {
        SetInputs(touch->gas, touch->brake, touch->steer, touch->handbrake);
        boostInput = touch->boost;
        return;
    }
    // One axis serves both pedals: -0.6 gives gas 0 and brake 0.6, so the keys cannot press both
    // at once.
    const float vertical = engine::Input::GetAxis("Vertical");
    SetInputs(std::max(0.0f, vertical), std::max(0.0f, -vertical), engine::Input::GetAxis("Horizontal"),
              engine::Input::GetKey(engine::KeyCode::Space) ? 1.0f : 0.0f);
    // NitroStep fires above 1.5, so 2.5 asks for nitro and 1 does not.
    boostInput = engine::Input::GetKey(engine::KeyCode::LeftShift) ? 2.5f : 1.0f;
}

// A kinematic body skips the whole step, fuel and nitro included. The stages keep this order
// because the handling aids and the drift report use contacts read after DriveWheels has simulated
// the wheels. With canControl off the inputs are zeroed even when an external controller has set
// them.
void VehicleController::FixedUpdate() {
    if (!body_ || body_->isKinematic()) return;
    const float dt = world().time().fixedDeltaTime;
    if (canControl && !externalController) ReadPlayerInput();
    if (!canControl) SetInputs(0, 0, 0, 0);

    DriveWheels(dt);
    ApplyAntiRoll(frontLeftWheel.get(), frontRightWheel.get(), antiRollFrontHorizontal);
    ApplyAntiRoll(rearLeftWheel.get(), rearRightWheel.get(), antiRollRearHorizontal);
    ApplyHandlingAids(dt);
    ReportDrift();
    NitroStep(dt);
    BurnFuel(dt);
}

void VehicleController::DriveWheels(float dt) {
    engine::Rigidbody& body = *body_;
    const HandlingPreset& preset = VehicleSettings::Of(world()).preset();
    const Vector3 forwardAxis = transform().forward();
    const float forwardSpeed = glm::dot(body.velocity(), forwardAxis);
    const float speedKmh = std::abs(forwardSpeed) * kKmh;
    // Comes first because the pull computed below depends on the gear chosen here.
    UpdateGearbox(forwardSpeed);

    // An empty tank cuts the throttle and reverse but leaves engineRunning set, so the extra
    // braking of a switched-off car does not apply.
    const bool hasFuel = fuelTank > 0;
    const float throttle = engineRunning && hasFuel ? gasInput : 0.0f;
    // A brake pressed at a standstill engages reverse; one held since the car
    // was moving keeps it stopped, so it holds on a slope.
    if (brakeInput <= 0)
        brakeHeldFromMotion_ = false;
    else if (forwardSpeed > 1.0f)
        brakeHeldFromMotion_ = true;
    // The speed test also holds for any backward speed, so reverse keeps pulling once the car is
    // rolling. A brake of 0.1 or less, or gas of 0.1 or more, rules reverse out.
    const bool reversing = engineRunning && hasFuel && brakeInput > 0.1f && !brakeHeldFromMotion_ &&
                           forwardSpeed < 1.0f && gasInput < 0.1f;
    float drive = 0;
    if (throttle > 0) {
        const float fraction = std::clamp(speedKmh / std::max(1.0f, maxSpeed), 0.0f, 1.0f);
        // Higher gears pull less: with five gears, third gives 1 - 0.35 * 2 / 5 = 0.86.
        const float gearPull =
            1.0f - 0.35f * static_cast<float>(std::max(0, currentGear_ - 1)) / std::max(1, gearCount);
        // The fourth power keeps the pull nearly whole until late: half of maxSpeed loses only a
        // sixteenth, and at maxSpeed nothing is left.
        drive = engineForce * throttle * gearPull * (1.0f - fraction * fraction * fraction * fraction);
        if (forwardSpeed < -0.5f) drive = 0;  // still rolling back: the brakes take it
    } else if (reversing) {
        // Reverse has 60 percent of the engine force, scaled by the brake pedal, and fades evenly
        // to nothing at maxReverseSpeed. While the car still creeps forward the fraction is
        // clamped to 0.
        const float fraction = std::clamp(-forwardSpeed * kKmh / std::max(1.0f, maxReverseSpeed), 0.0f, 1.0f);
        drive = -engineForce * 0.6f * brakeInput * (1.0f - fraction);
    }
    const bool forwardBraking = !reversing && brakeInput > 0;
    const bool gasBackwards = throttle > 0 && forwardSpeed < -0.5f;
    float brakeTotal = forwardBraking ? brakeForce * brakeInput : 0.0f;
    if (gasBackwards) brakeTotal = brakeForce * throttle;
    if (!engineRunning && gasInput <= 0) brakeTotal = std::max(brakeTotal, brakeForce * 0.3f);
    // Engine braking and rolling resistance: a coasting car slows down.
    if (throttle <= 0 && !reversing) brakeTotal = std::max(brakeTotal, brakeForce * 0.03f);

    const bool parkedInput = throttle <= 0 && !reversing && (brakeInput > 0 || handbrakeInput > 0 || !engineRunning);
    // The second test looks at the whole velocity, so a car sliding sideways at 1 m/s or more is
    // not frozen merely because its forward speed is low.
    const bool holdStill = parkedInput && std::abs(forwardSpeed) < kHoldSpeed && glm::length(body.velocity()) < 1.0f;

    const float speedShare = std::clamp(speedKmh / std::max(1.0f, maxSpeed), 0.0f, 1.0f);
    // The lock shrinks evenly with speed. With a highSpeedSteer of 0.40, half of maxSpeed leaves
    // 70 percent of maxSteerAngle and full speed leaves 40.
    const float lock = maxSteerAngle * (1.0f - (1.0f - preset.highSpeedSteer) * speedShare);
    float steer = steerInput * lock;
    if (useCounterSteering || preset.counterSteering) {
        // Turn the front wheels into a slide of the rear.
        const float slip = rearRightSidewaysSlip();
        // A slip of 0.25 adds about 14 degrees times the factor. The slip is read before this
        // step's simulation. The clamp uses the full maxSteerAngle, not the speed-reduced lock, so
        // a correction can turn the wheels further than the driver could at that speed.
        steer += glm::degrees(std::atan(slip)) * counterSteeringFactor;
        steer = std::clamp(steer, -maxSteerAngle, maxSteerAngle);
    }

    int grounded = 0;
    for (WheelCollider* wheel : wheels())
        if (wheel && wheel->isActiveAndEnabled()) ++grounded;
    // The count takes in enabled wheels whether or not they touch the ground; at 1200 kg, four
    // carry 300 each and three carry 400. The lower bound of 1 avoids dividing by zero when there
    // are none.
    const float massShare = body.mass() / static_cast<float>(std::max(1, grounded));

    // Fixed by the axle setting and not by the wheels present, so the share of a missing wheel is
    // lost rather than passed to the others.
    const int drivenCount = driveAxle == DriveAxle::All ? 4 : 2;
    auto commandFor = [&](bool front) {
        WheelCommand command;
        const bool driven = driveAxle == DriveAxle::All || (front == (driveAxle == DriveAxle::Front));
        command.driveForce = driven ? drive / static_cast<float>(drivenCount) : 0.0f;
        // Two front shares of 0.3 and two rear shares of 0.2 add up to the whole brake force, with
        // the front doing more of the work.
        command.brakeForce = brakeTotal * (front ? 0.3f : 0.2f);
        command.steerAngle = front ? steer : 0.0f;
        command.holdStill = holdStill;
        if (!front) {
            command.gripScale = preset.rearGrip;
            // The handbrake acts on the rear alone: it cuts the drive, adds brake force and lowers
            // grip so that the tail can step out. The Drift preset ends at 0.72 * 0.30 = 0.216. A
            // car being held still skips this and keeps its normal rear grip.
            if (handbrakeInput > 0 && !holdStill) {
                command.gripScale *= preset.handbrakeGrip;
                command.brakeForce += brakeForce * 0.5f * handbrakeInput;
                command.driveForce = 0;
            }
        }
        return command;
    };
    const WheelCommand front = commandFor(true);
    const WheelCommand rear = commandFor(false);
    for (WheelCollider* wheel : {frontLeftWheel.get(), frontRightWheel.get()})
        if (wheel && wheel->isActiveAndEnabled()) wheel->Simulate(body, front, massShare, dt);
    for (WheelCollider* wheel : {rearLeftWheel.get(), rearRightWheel.get()})
        if (wheel && wheel->isActiveAndEnabled()) wheel->Simulate(body, rear, massShare, dt);

    if (downforce > 0) {
        const float v = glm::length(body.velocity());
        // Pushes along the car's own down axis and grows with the square of speed, so twice the
        // speed gives four times the force.
        body.AddForce(-transform().up() * downforce * v * v, engine::ForceMode::Force);
    }
}

void VehicleController::ApplyAntiRoll(WheelCollider* left, WheelCollider* right, float stiffness) {
    if (!left || !right || stiffness <= 0) return;
    const float difference = left->contact().compression - right->contact().compression;
    const float force = difference * stiffness;
    const Vector3 up = transform().up();
    if (left->isGrounded()) body_->AddForceAtPosition(-up * force, left->transform().position());
    if (right->isGrounded()) body_->AddForceAtPosition(up * force, right->transform().position());
}

void VehicleController::ApplyHandlingAids(float dt) {
    engine::Rigidbody& body = *body_;
    const HandlingPreset& preset = VehicleSettings::Of(world()).preset();
    // Set again on each step, so a change of preset reaches a car that is already driving. It also
    // applies in the air, unlike the aids below.
    body.SetAngularDrag(preset.angularDrag);
    bool anyGrounded = false;
    for (WheelCollider* wheel : wheels()) anyGrounded = anyGrounded || (wheel && wheel->isGrounded());
    if (!anyGrounded) return;

    const Vector3 up = transform().up();
    const Vector3 velocity = body.velocity();
    const float planarSpeed = glm::length(velocity - up * glm::dot(velocity, up));
    if (preset.steeringHelper > 0 && planarSpeed > 2) {
        // Swing the velocity part of the way towards the heading.
        const Vector3 forward = transform().forward();
        const float along = glm::dot(velocity, forward);
        // Keeps the forward and vertical parts and drops the sideways one, so the blend wears down
        // side slip without touching a climb or a fall. SemiArcade, at 0.35 and a 0.02 s step,
        // removes 0.7 percent of it per step.
        const Vector3 aligned = forward * along + up * glm::dot(velocity, up);
        const float share = std::min(1.0f, preset.steeringHelper * dt);
        body.SetVelocity(glm::mix(velocity, aligned, share));
    }
    if (preset.tractionHelper > 0 && std::abs(rearRightSidewaysSlip()) > kDriftSlipThreshold) {
        const Vector3 spin = body.angularVelocity();
        const float yaw = glm::dot(spin, up);
        // Takes away only rotation about the car's up axis; pitch and roll stay as they were. A
        // helper of 0.30 with a 0.02 s step removes 3 percent of the yaw.
        body.SetAngularVelocity(spin - up * yaw * std::min(1.0f, preset.tractionHelper * dt * 5));
    }
    if (preset.counterSteering) GuardAgainstSpin(dt);
}

// Drift-friendly handling holds a slide short of a spin: past the guard
// angle between heading and travel, the yaw that would open the slide
// further is taken off, more the further past it the car is.
void VehicleController::GuardAgainstSpin(float dt) {
    engine::Rigidbody& body = *body_;
    const Vector3 up = transform().up();
    const Vector3 velocity = body.velocity();
    const Vector3 travel = velocity - up * glm::dot(velocity, up);
    // At low speed the direction of travel is too unsteady to measure a slide against.
    if (glm::length(travel) < kSpinGuardSpeed) return;
    const Vector3 heading = transform().forward();
    // The sign tells which way the heading has turned from the travel direction, and it matches
    // the sign of the yaw rate that would widen the angle. The arctangent of both products covers
    // the full range up to 180 degrees either way, whatever the speed.
    const float slideAngle =
        glm::degrees(std::atan2(glm::dot(up, glm::cross(travel, heading)), glm::dot(travel, heading)));
    const float start = handbrakeInput > 0 ? kSpinGuardHandbrakeAngle : kSpinGuardAngle;
    // Runs from 0 at the guard angle to 1 thirty degrees later. Without the handbrake a slide of
    // 55 degrees gives 0.5, which with a 0.02 s step removes 8 percent of the yaw.
    const float past = std::clamp((std::abs(slideAngle) - start) / kSpinGuardRange, 0.0f, 1.0f);
    const Vector3 spin = body.angularVelocity();
    const float yaw = glm::dot(spin, up);
    // A yaw of the opposite sign is already closing the slide and is left alone, so the guard does
    // not slow the recovery.
    if (past <= 0 || yaw * slideAngle <= 0) return;
    body.SetAngularVelocity(spin - up * yaw * std::min(1.0f, past * kSpinGuardRate * dt));
}

// Slides to either side count, as the slip is taken without its sign. The scorer is called with
// false as well, so it hears of the end of a drift.
void VehicleController::ReportDrift() {
    drifting_ = std::abs(rearRightSidewaysSlip()) > kDriftSlipThreshold;
    if (driftSignal_ && driftSignalOwner_) driftSignal_->UpdateDriftStatus(drifting_);
}

void VehicleController::NitroStep(float dt) {
    // Needs more than 2 units of NoS, so a burn ends with a small remainder in the bottle instead
    // of running it to 0.
    const bool fire = useNOS && boostInput > 1.5f && gasInput >= 0.2f && NoS > 2;
    if (fire) {
        NoS = std::max(0.0f, NoS - NoSConsumption * dt);
        // Acceleration mode leaves mass out of it, so heavy and light cars gain speed alike.
        body_->AddForce(transform().forward() * nitroAcceleration, engine::ForceMode::Acceleration);
        if (nitroSound && !nitroSound->isPlaying()) nitroSound->Play();
    } else if (nitroActive_ || (nitroSound && nitroSound->isPlaying())) {
        if (nitroSound && nitroSound->isPlaying()) {
            // Stopping the loop makes the isPlaying test false on later steps, so the blow-off
            // sounds once per burn.
            nitroSound->Stop();
            if (blowOffSound) blowOffSound->Play();
        }
    }
    nitroActive_ = fire;
    // Called on steps without nitro too, because the camera needs those calls to narrow its view
    // again.
    if (followCamera) followCamera->NitroStep(fire, dt);
    if (onNitroStep) onNitroStep(*this, fire);
}

// Sets the gear and the engine speed: gear 0 means switched off, -1 rolling backwards, and 1
// upwards forward. The gear from the previous step is the starting point, which gives the shifts
// their hysteresis.
void VehicleController::UpdateGearbox(float forwardSpeed) {
    constexpr float kIdleRpm = 800, kMaxRpm = 7000;
    if (!engineRunning) {
        currentGear_ = 0;
        engineRPM_ = 0;
        return;
    }
    if (forwardSpeed < -0.5f) {
        currentGear_ = -1;
        engineRPM_ = kIdleRpm + (kMaxRpm - kIdleRpm) * std::min(1.0f, -forwardSpeed * kKmh / maxReverseSpeed);
        return;
    }
    // Each gear covers an equal band of speed. With maxSpeed 200 and five gears the band is 40:
    // second shifts up above 80, and third drops back only below 40 * 1.7 = 68. The loops can pass
    // several gears in one step after a sudden change of speed.
    const float band = std::max(1.0f, maxSpeed) / static_cast<float>(std::max(1, gearCount));
    const float kmh = std::max(0.0f, forwardSpeed) * kKmh;
    // Up at the top of a gear's band, down only well below its bottom, so the
    // box does not hunt between two gears.
    int gear = std::max(1, currentGear_);
    while (gear < gearCount && kmh > band * static_cast<float>(gear)) ++gear;
    while (gear > 1 && kmh < band * (static_cast<float>(gear) - 1.3f)) --gear;
    currentGear_ = gear;
    const float ofGearTop = std::clamp(kmh / (band * static_cast<float>(gear)), 0.0f, 1.0f);
    // The engine speed follows the position below the gear's top: with a band of 40, 60 km/h in
    // second gives 0.75 * 7000 = 5250. The floor rises with the gas, from 800 to 2000, so revving
    // at a standstill shows.
    engineRPM_ = std::max(kIdleRpm + 1200 * gasInput, kMaxRpm * ofGearTop);
}

void VehicleController::BurnFuel(float dt) {
    if (!engineRunning || fuelTank <= 0) return;
    // Burn follows the gas pedal alone, so idling uses nothing, and neither does reversing, which
    // is driven by the brake pedal.
    fuelTank = std::max(0.0f, fuelTank - fuelConsumption * gasInput * dt);
}

void VehicleController::Update() {
    const float dt = world().time().deltaTime;
    for (WheelCollider* wheel : wheels())
        if (wheel) wheel->UpdateVisual(dt);
}

// Filters a hit, plays a crash sound and shakes the camera. Contacts are checked for emptiness
// before the first one is read. A hit on the car's own parent object skips the sound and onCrash.
// onCrash is only asked when there are crash clips, and a false answer from it also suppresses the
// shake.
void VehicleController::OnCollisionEnter(const engine::Collision& collision) {
    if (ignoreCollision && ignoreCollision(collision)) return;
    const float impact = glm::length(collision.relativeVelocity);
    if (collision.contacts.empty() || impact < minimumCollisionForce) return;
    if (!crashClips.empty()) {
        const engine::Collider* first = collision.contacts.front().otherCollider;
        const engine::Transform* parent = transform().parent();
        const bool ownParent = first && parent && &first->gameObject() == &parent->gameObject();
        if (!ownParent) {
            if (crashSound) {
                std::uniform_int_distribution<size_t> pick(0, crashClips.size() - 1);
                crashSound->PlayOneShot(crashClips[pick(world().random())]);
            }
            if (onCrash && !onCrash(*this, collision)) return;
        }
    }
    // A camera that currently follows another target is not shaken by this car's crash.
    if (followCamera && followCamera->playerCar.get() == &transform()) followCamera->Shake(impact);
}

void VehicleController::ResetCar() {
    const Vector3 here = transform().position();
    // The ray starts 20 above the car and is 60 long, so it finds ground down to 40 below. The
    // wheel's mask leaves out the car's layer as set in Awake, which keeps the ray from stopping
    // on the car's own roof.
    const auto ground =
        engine::PhysicsWorld::Of(world()).Raycast(here + Vector3{0, 20, 0}, Vector3{0, -1, 0}, 60,
                                                  frontLeftWheel ? frontLeftWheel->groundMask : engine::kAllLayers);
    const Vector3 heading = transform().forward();
    // Only the heading survives; pitch and roll are dropped, so an overturned car comes back
    // upright and facing the same way.
    const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
    // Without ground under the ray the car is lifted by 0.5 where it is.
    const Vector3 at = ground ? ground->point + Vector3{0, 0.3f, 0} : here + Vector3{0, 0.5f, 0};
    ResetCar(at, engine::math::Euler(Vector3{0, yaw, 0}));
}

void VehicleController::ResetCar(const engine::Vector3& position, const engine::Quaternion& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    if (body_) {
        // Without this the car would carry its old motion and spin into the new place.
        body_->SetVelocity(Vector3{0});
        body_->SetAngularVelocity(Vector3{0});
    }
}

}  // namespace vehicle
