/*
 * Drives a car along a waypoint route or after a moving target by feeding gas, brake, steering and
 * handbrake to its VehicleController. Each physics step picks an aim point, turns the angle to it
 * into steering, and lowers a target speed in turn for the bend, the next corner, the chase
 * distance and obstacles. The pedals then follow the gap between that target and the actual speed.
 * A car that should move but does not for a few seconds gets a short spell of reversing inputs
 * instead.
 */
#include "platform/vehicle/AiCarController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"

namespace vehicle {

PATROL_REFLECT(AiCarController) {
    type.field("waypointsContainer", &AiCarController::waypointsContainer);
    type.field("currentWaypoint", &AiCarController::currentWaypoint);
    type.field("maximumSpeed", &AiCarController::maximumSpeed);
    type.field("cornerSpeed", &AiCarController::cornerSpeed);
    type.field("nextWaypointPassRadius", &AiCarController::nextWaypointPassRadius);
    type.field("obstacleLookAhead", &AiCarController::obstacleLookAhead);
    type.field("lap", &AiCarController::lap);
}

namespace {
using engine::Vector3;

// Degrees the car must turn to face the point, positive towards its local +x: a local offset of
// (5, 0, 5) gives 45.
float SignedYawTo(const engine::Transform& from, const Vector3& point) {
    const Vector3 local = from.InverseTransformPoint(point);
    return glm::degrees(std::atan2(local.x, local.z));
}
}  // namespace

void AiCarController::Awake() {
    car_ = engine::Ref<VehicleController>(GetComponent<VehicleController>());
    if (!car_) engine::Debug::LogError("AiCarController on '" + name() + "' needs a VehicleController on its object");
    // Stands in for the body's half length when there is no box collider; otherwise the box
    // replaces it.
    bodyHalf_.z = noseLength;
    if (const auto* box = GetComponent<engine::BoxCollider>()) {
        bodyCentre_ = box->center();
        bodyHalf_ = box->size() * 0.5f;
    }
}

void AiCarController::OnEnable() {
    if (!car_) return;
    car_->externalController = true;
    car_->engineRunning = true;
    // The nearest waypoint is looked up once, so a car disabled and enabled again carries on with
    // the waypoint it had.
    if (waypointsContainer && !started_) {
        currentWaypoint = waypointsContainer->NearestIndex(transform().position());
        started_ = true;
    }
}

void AiCarController::OnDisable() {
    // Clears the inputs so the last gas or steering does not stay applied once this driver stops
    // updating them.
    if (car_) car_->SetInputs(0, 0, 0, 0);
}

// A chase target takes precedence over the route. With neither, the aim is 10 metres straight
// ahead, which leaves the steering centred. Passing a waypoint changes currentWaypoint and lap, so
// this should be called once per physics step.
Vector3 AiCarController::NextTarget(bool& chasing) {
    chasing = false;
    if (!waypointsContainer) return transform().position() + transform().forward() * 10.0f;
    if (waypointsContainer->target) {
        chasing = true;
        return waypointsContainer->target->position();
    }
    const size_t n = waypointsContainer->count();
    if (n == 0) return transform().position() + transform().forward() * 10.0f;
    Vector3 point = waypointsContainer->PointAt(currentWaypoint);
    Vector3 flat = point - transform().position();
    // Height is ignored, so a waypoint set above or below the road can still be reached.
    flat.y = 0;
    if (glm::length(flat) < nextWaypointPassRadius) {
        // A lap ends on passing the route's first point again.
        if (currentWaypoint == 0 && passedAny_) ++lap;
        // Set after the lap test, so a car that starts at waypoint 0 does not score a lap on first
        // passing it.
        passedAny_ = true;
        currentWaypoint = (currentWaypoint + 1) % n;
        point = waypointsContainer->PointAt(currentWaypoint);
    }
    return point;
}

float AiCarController::ObstacleDistance(float& avoidSteer) const {
    const engine::Transform& t = transform();
    const float speed = std::abs(car_->speed()) / 3.6f;
    // The look-ahead grows with speed: 40% of obstacleLookAhead when slow, all of it at 15 m/s (54
    // km/h), twice that at 30 m/s, and at least 6 metres.
    const float reach = std::max(6.0f, obstacleLookAhead * std::max(0.4f, speed / 15.0f));
    // Level rays: a nose dipped under braking must not read the road as a wall.
    Vector3 heading = t.forward();
    heading.y = 0;
    heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : engine::math::kForward;
    // From inside the body, which the rays do not see, across its width:
    // what touches the front bumper or sits off the centre line is seen.
    const float height = bodyCentre_.y - bodyHalf_.y + std::min(0.45f, bodyHalf_.y);
    const float side = std::max(0.0f, bodyHalf_.x - 0.15f);
    auto& physics = engine::PhysicsWorld::Of(world());
    float nearest = reach;
    avoidSteer = 0;
    // Free distance in front of the bumper along one ray, or nothing when clear. The ray starts at
    // the body's centre, so half the length is added to its reach and taken off the hit; a hit
    // within the body's length becomes 0. The normal limit of 0.6 lets surfaces up to about 53
    // degrees steep pass as road.
    auto gapAlong = [&](float x, const Vector3& direction) -> std::optional<float> {
        const auto hit = physics.Raycast(t.TransformPoint(Vector3{x, height, bodyCentre_.z}), direction,
                                         reach + bodyHalf_.z, obstacleMask);
        // Ground rising ahead (a ramp or a slope) is road, not an obstacle.
        if (!hit || hit->normal.y > 0.6f) return std::nullopt;
        return std::max(0.0f, hit->distance - bodyHalf_.z);
    };
    for (float x : {-side, 0.0f, side})
        if (const auto gap = gapAlong(x, heading)) nearest = std::min(nearest, *gap);
    for (float angle : {-18.0f, 18.0f}) {
        const auto gap = gapAlong(0, engine::math::Euler(Vector3{0, angle, 0}) * heading);
        if (!gap || *gap >= reach) continue;
        // Steers away from the side that is blocked, harder the closer it is: a hit on the -18
        // degree ray at half the reach adds 0.5 towards +x. Equal gaps on both sides cancel out.
        avoidSteer += (angle < 0 ? 1.0f : -1.0f) * (1.0f - *gap / reach);
        // Stretched so that something off to the side slows the car less than the same gap dead
        // ahead: 5 metres counts as 8.
        nearest = std::min(nearest, *gap * 1.6f);
    }
    return nearest < reach ? nearest : -1.0f;
}

void AiCarController::FixedUpdate() {
    if (!car_ || !car_->isActiveAndEnabled()) return;
    const float dt = world().time().fixedDeltaTime;
    car_->externalController = true;
    if (!started_ && waypointsContainer) {
        // The container may be handed over after this car woke.
        currentWaypoint = waypointsContainer->NearestIndex(transform().position());
        started_ = true;
    }

    bool chasing = false;
    const Vector3 aim = NextTarget(chasing);
    const float yawError = SignedYawTo(transform(), aim);
    // Full lock once the error reaches the largest steering angle; with 30 degrees available, an
    // error of 15 gives 0.5. The lower bound of 1 avoids dividing by zero.
    float steer = std::clamp(yawError / std::max(1.0f, car_->maxSteerAngle), -1.0f, 1.0f);

    // Slow for the turn being taken and, in time, for the one at the point ahead.
    const float turn = std::min(1.0f, std::abs(yawError) / 90.0f);
    float targetSpeed = glm::mix(maximumSpeed, cornerSpeed, turn);
    if (!chasing && waypointsContainer && waypointsContainer->count() > 1) {
        const Vector3 after = waypointsContainer->PointAt(currentWaypoint + 1);
        Vector3 leg = aim - transform().position(), next = after - aim;
        leg.y = next.y = 0;
        if (glm::length(leg) > 0.1f && glm::length(next) > 0.1f) {
            const float cosTurn = glm::dot(glm::normalize(leg), glm::normalize(next));
            // 0 for a straight run and 1 from a right angle upwards, where cornerSpeed applies in
            // full.
            const float cornerShare = std::clamp((1.0f - cosTurn), 0.0f, 1.0f);
            const float atCorner = glm::mix(maximumSpeed, cornerSpeed, cornerShare) / 3.6f;
            const float distance = std::max(0.0f, glm::length(leg) - nextWaypointPassRadius);
            constexpr float kComfortableBraking = 4.5f;  // m/s^2
            // The speed from which steady braking reaches the corner speed in the distance left,
            // v² = u² + 2as. For a corner at 10 m/s and 20 metres to go that is about 16.7 m/s, or
            // 60 km/h.
            targetSpeed =
                std::min(targetSpeed, std::sqrt(atCorner * atCorner + 2 * kComfortableBraking * distance) * 3.6f);
        }
    }
    if (chasing) {
        const float distance = glm::length(aim - transform().position());
        if (distance < chaseStopDistance) targetSpeed = 0;
    }

    float avoidSteer = 0;
    const float obstacle = ObstacleDistance(avoidSteer);
    obstacleAhead_ = obstacle >= 0;
    if (obstacleAhead_) {
        // Come to rest a few metres short of it.
        targetSpeed = std::min(targetSpeed, std::max(0.0f, obstacle - 3.0f) * 4.0f);
        if (obstacle < 3.5f) targetSpeed = 0;
        steer = std::clamp(steer + avoidSteer, -1.0f, 1.0f);
    }

    const float speed = car_->speed();
    // Reversing overrides normal driving until its time runs out. Steering is mirrored because a
    // car rolling backwards swings its nose the other way.
    if (reverseTime_ > 0) {
        reverseTime_ -= dt;
        car_->SetInputs(0, 1, -steer, 0);
        return;
    }
    // Uses the target speed after all limits, so a car told to stop is not taken for a stuck one.
    // Any step on which it moves or need not move resets the count.
    stuckTime_ = (targetSpeed > 5 && std::abs(speed) < 2) ? stuckTime_ + dt : 0;
    // With an obstacle ahead the car waits instead of reversing, though the time still adds up.
    if (stuckTime_ > 3 && !obstacleAhead_) {
        stuckTime_ = 0;
        reverseTime_ = 1.5f;
    }

    const float error = targetSpeed - speed;
    // Gas is full from 10 km/h too slow and brake from 15 km/h too fast. Up to 1 km/h over the
    // target the car coasts, which stops it from flicking between the pedals.
    const float gas = error > 0 ? std::clamp(error / 10.0f, 0.0f, 1.0f) : 0.0f;
    const float brake = error < -1 ? std::clamp(-error / 15.0f, 0.1f, 1.0f) : 0.0f;
    // Hold still with the handbrake rather than creep when told to stop.
    const float hold = targetSpeed <= 0.1f && std::abs(speed) < 2 ? 1.0f : 0.0f;
    car_->SetInputs(gas, hold > 0 ? 0 : brake, steer, hold);
}

}  // namespace vehicle
