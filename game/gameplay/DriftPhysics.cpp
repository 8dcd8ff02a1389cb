/*
 * Turns the controller's slide signal into a score. UpdateDriftStatus sets the direction, and
 * Update moves the gauge by a rate that itself changes over time, scoring while the gauge is high.
 * Every drift closes through DriftEnd, either from an empty gauge or from a collision. FixedUpdate
 * keeps the latest velocities so that a contact can restore them. Awakewhenicall must come first,
 * as it finds the body and controller and sets the starting rate.
 */
#include "game/gameplay/DriftPhysics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/DriftCanvasManager.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/vehicle/VehicleController.h"

PATROL_REFLECT(DriftPhysics) {
    type.field("thisBody", &DriftPhysics::thisBody);
    type.field("thisTransform", &DriftPhysics::thisTransform);
    type.field("vehicleController", &DriftPhysics::vehicleController);
    type.field("maxspeedDelayDrift", &DriftPhysics::maxspeedDelayDrift);
    type.field("accspeedDelayDrift", &DriftPhysics::accspeedDelayDrift);
    type.field("sensDrift", &DriftPhysics::sensDrift);
    type.field("isDrifting", &DriftPhysics::isDrifting);
    type.field("isDriftScoring", &DriftPhysics::isDriftScoring);
    type.field("delayDrift", &DriftPhysics::delayDrift);
    type.field("speedDelayDrift", &DriftPhysics::speedDelayDrift);
    type.field("driftPoint", &DriftPhysics::driftPoint);
    type.field("driftFactor", &DriftPhysics::driftFactor);
    type.field("DevidedNumber", &DriftPhysics::DevidedNumber);
    type.field("waitDriftFailed", &DriftPhysics::waitDriftFailed);
    type.field("isWrongWay", &DriftPhysics::isWrongWay);
    type.field("driftPointTotal", &DriftPhysics::driftPointTotal);
    type.field("currentVel", &DriftPhysics::currentVel);
    type.field("currentVelAngle", &DriftPhysics::currentVelAngle);
    type.field("TargetValues", &DriftPhysics::TargetValues);
    type.field("TargetValuesDevided", &DriftPhysics::TargetValuesDevided);
    type.field("driftCanvasManager", &DriftPhysics::driftCanvasManager);
    type.method("Awakewhenicall", &DriftPhysics::Awakewhenicall);
    type.method("UpdateDriftStatus", &DriftPhysics::UpdateDriftStatus);
    type.method("DriftEnd", &DriftPhysics::DriftEnd);
}

namespace {

constexpr const char* kTrafficTag = "TrafficCar";
constexpr const char* kKnockOverTag = "RigidKine";
constexpr const char* kDriveOnTag = "DriftOK";
constexpr int kTopMultiplier = 5;
constexpr float kExtraGravity = 1;  // m/s^2 for a body the engine's gravity leaves alone

// The tag is on the hit collider's object or on the body it belongs to.
bool OtherTagged(const engine::Collision& collision, const char* tag) {
    if (collision.gameObject && collision.gameObject->CompareTag(tag)) return true;
    return collision.collider && collision.collider->gameObject().CompareTag(tag);
}

}  // namespace

// --- Start and the controller's signal ------------------------------------------------

void DriftPhysics::Awakewhenicall() {
    if (driftCanvasManager) driftCanvasManager->gameObject().SetActive(true);
    thisBody = GetComponent<engine::Rigidbody>();
    vehicleController = GetComponent<vehicle::VehicleController>();
    thisTransform = &transform();
    if (vehicle::VehicleController* car = vehicleController.get()) {
        if (!antiRollTaken_) {
            antiRollTaken_ = true;
            antiRollFront_ = car->antiRollFrontHorizontal;
            antiRollRear_ = car->antiRollRearHorizontal;
        }
        // Worked out from the stored values, so 3000 becomes 2000 on every start instead of 1333
        // on the second.
        car->antiRollFrontHorizontal = antiRollFront_ / kAntiRollDivisor;
        car->antiRollRearHorizontal = antiRollRear_ / kAntiRollDivisor;
        car->useCounterSteering = true;
    }
    speedDelayDrift = maxspeedDelayDrift;
}

// A slide reported during the cooldown sets the direction but starts no drift, so the gauge stays
// still. If the slide outlasts the cooldown, the next report starts one.
void DriftPhysics::UpdateDriftStatus(bool isdrift) {
    if (!isdrift) {
        sensDrift = -1;
        return;
    }
    if (!isDrifting && waitDriftFailed <= 0) {
        isDrifting = true;
        if (driftCanvasManager) boot::SetActive(driftCanvasManager->canvasWheelAll, true);
    }
    sensDrift = 1;
}

// --- Every frame: the gauge and the score ---------------------------------------------

void DriftPhysics::Update() {
    const float dt = engine::Time::deltaTime();
    ApplyExtraGravity();
    if (isDrifting) RunGauge(dt);
    if (waitDriftFailed > 0) waitDriftFailed -= dt;
}

void DriftPhysics::ApplyExtraGravity() {
    if (thisBody && !thisBody->useGravity())
        thisBody->AddForce(engine::Vector3{0, -kExtraGravity, 0}, engine::ForceMode::Acceleration);
}

// The signal steers the rate, and the rate moves the gauge. With the defaults a new drift starts
// at 0.055 * 45, about 2.5 per second, and fills from empty to 1 in about 0.4 seconds. The clamp
// holds the rate between -0.0264 and 0.0605, so draining is slower than filling: from the 1.2 cap
// it takes about 1.1 seconds once the slide stops.
void DriftPhysics::RunGauge(float dt) {
    speedDelayDrift += dt * accspeedDelayDrift * static_cast<float>(sensDrift);
    speedDelayDrift = std::clamp(speedDelayDrift, -0.48f * maxspeedDelayDrift, 1.1f * maxspeedDelayDrift);
    delayDrift += speedDelayDrift * dt * kGaugeScale;
    if (driftCanvasManager) driftCanvasManager->UpdateWheel(delayDrift);
    isDriftScoring = false;
    if (delayDrift <= 0) {
        // DriftEnd leaves the gauge alone, so the small negative remainder is removed here before
        // it can carry into the next drift.
        delayDrift = 0;
        DriftEnd(true);
        return;
    }
    // The stretch from 1 to 1.2 is a grace margin: after a slide stops at the cap, points keep
    // coming for about 0.3 seconds.
    if (delayDrift < kGaugeFull) return;
    isDriftScoring = true;
    if (delayDrift >= kGaugeCap) {
        delayDrift = kGaugeCap;
        // Without this, a rate of 0.0605 would need about 0.6 seconds to fall to zero before the
        // gauge began to drain.
        speedDelayDrift = 0;
    }
    if (!isWrongWay) Score(dt);
}

// Adds 100 points per second times the multiplier. The first scoring frame adds nothing because
// the factor is still 0; StepMultiplier then raises it to 1.
void DriftPhysics::Score(float dt) {
    driftPoint += dt * static_cast<float>(driftFactor) * 100;
    if (driftCanvasManager) driftCanvasManager->UpdatePoint(driftPoint);
    const size_t step = static_cast<size_t>(std::clamp(driftFactor, 0, kTopMultiplier));
    // The clamp above keeps the index within 0 to 5, and a list too short for it divides by 1. At
    // factor 2 with 600 points, 600 / 120 gives 5.
    const float divisor = step < TargetValuesDevided.size() ? TargetValuesDevided[step] : 1;
    DevidedNumber = static_cast<int>(driftPoint / divisor);
    StepMultiplier();
    if (driftCanvasManager) driftCanvasManager->UpdateFactor(driftFactor, DevidedNumber);
}

// One step per frame at most; 0 goes to 1 on the first scoring frame.
void DriftPhysics::StepMultiplier() {
    if (driftFactor <= 0) {
        driftFactor = 1;
        return;
    }
    if (driftFactor >= kTopMultiplier) return;
    const size_t next = static_cast<size_t>(driftFactor);
    // The entry at the current factor is the score to pass before leaving it: more than 200 points
    // moves 1 to 2, and more than 9200 moves 4 to 5. A shorter list simply stops the multiplier
    // early.
    if (next < TargetValues.size() && driftPoint > TargetValues[next]) ++driftFactor;
}

// --- End of a drift --------------------------------------------------------------------

void DriftPhysics::DriftEnd(bool isOK) {
    DriftCanvasManager* display = driftCanvasManager.get();
    // Comes before the reset below, because the display copies its running points text for the
    // result.
    if (display) display->UpdatePointEnd(isOK);
    if (isOK) {
        const int points = static_cast<int>(std::nearbyint(driftPoint));  // halves to even
        // DriftObjective watches this total for increases, so it must only grow.
        driftPointTotal += points;
        if (display) display->UpdatePointFreeFlight(points);
    } else {
        waitDriftFailed = kFailCooldown;
    }
    driftPoint = 0;
    driftFactor = 0;
    if (display) {
        display->UpdatePoint(0);
        display->UpdateFactor(0, 0);
        boot::SetActive(display->canvasWheelAll, false);
    }
    // A drained gauge leaves the rate negative. Starting the next drift with that would push the
    // gauge below zero and end it on its first frame.
    speedDelayDrift = maxspeedDelayDrift;
    isDrifting = false;
}

// --- Physics step and contacts ---------------------------------------------------------

void DriftPhysics::FixedUpdate() {
    if (!thisBody) return;
    // Recorded at each physics step, so a contact can go back to the motion from before it.
    currentVel = thisBody->velocity();
    currentVelAngle = thisBody->angularVelocity();
}

// A knock-over prop keeps both the car's motion and the drift. A traffic car keeps the motion but
// fails the drift, and a surface tagged as drivable does neither. During the cooldown nothing
// fails again, so repeated contacts do not prolong it.
void DriftPhysics::OnCollisionEnter(const engine::Collision& collision) {
    const bool knockOver = OtherTagged(collision, kKnockOverTag);
    if (knockOver || OtherTagged(collision, kTrafficTag)) KeepMotionThrough(collision);
    if (waitDriftFailed <= 0 && !knockOver && !OtherTagged(collision, kDriveOnTag)) DriftEnd(false);
}

void DriftPhysics::KeepMotionThrough(const engine::Collision& collision) {
    engine::Rigidbody* other = collision.rigidbody;
    // The contact may name no body, in which case the one attached to the hit collider is used.
    if (!other && collision.collider) other = collision.collider->attachedRigidbody();
    if (!other) {
        const std::string name = collision.gameObject ? collision.gameObject->name() : "?";
        analytics::AnalyticsServices::Of(world()).playerStats().AddErrorEvent(
            analytics::ErrorSeverity::Error, "Error at OcCollision '" + name + "' has no rigid body to set loose");
        return;
    }
    // Making the other body non-kinematic lets physics push it away, while the car resumes its
    // stored velocities instead of losing speed to the impact.
    other->SetIsKinematic(false);
    if (thisBody) {
        thisBody->SetVelocity(currentVel);
        thisBody->SetAngularVelocity(currentVelAngle);
    }
}
