/*
 * Drives one traffic car along the lane graph. Each physics step steers at the current lane point,
 * then takes the lowest of several speed limits: the turn, the coming corner, the gap to what is
 * ahead and the stop line of a junction not yet granted. The result becomes gas, brake, steering
 * and hold inputs for the vehicle controller. The junction claim and the stuck timer carry over
 * between steps, and both are updated before the back-off manoeuvre can end the step early. A
 * second small component applies forces across the axles.
 */
#include "platform/traffic/TrafficAI.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/VehicleController.h"

namespace traffic {

PATROL_REFLECT(TrafficAI) {
    type.field("passRadius", &TrafficAI::passRadius);
    type.field("minimumGap", &TrafficAI::minimumGap);
    type.field("timeGap", &TrafficAI::timeGap);
    type.field("turnSpeed", &TrafficAI::turnSpeed);
    type.field("junctionLook", &TrafficAI::junctionLook);
    type.field("backOffAfter", &TrafficAI::backOffAfter);
    type.readonly("gapAhead", &TrafficAI::gapAhead);
    type.readonly("waitingAtJunction", &TrafficAI::waitingAtJunction);
    type.readonly("backingOff", &TrafficAI::backingOff);
}

PATROL_REFLECT(TrafficAntiRoll) {
    type.field("antiRoll", &TrafficAntiRoll::antiRoll);
}

namespace {
using engine::Vector3;

constexpr float kMovingSpeed = 5;  // km/h below which a car is held up
constexpr float kProgress = 6;     // metres from where it was held up that count as getting on
}  // namespace

void TrafficAI::Awake() {
    car_ = engine::Ref<TrafficCar>(GetComponent<TrafficCar>());
    controller_ = engine::Ref<vehicle::VehicleController>(GetComponent<vehicle::VehicleController>());
    if (!car_ || !controller_)
        engine::Debug::LogError("TrafficAI on '" + name() + "' needs a TrafficCar and a VehicleController");
    if (const auto* box = GetComponent<engine::BoxCollider>()) {
        bodyCentre_ = box->center();
        bodyHalf_ = box->size() * 0.5f;
    }
    // A random extra delay of 0 to 2 seconds for each car, so two cars blocking each other are
    // unlikely to start backing off together.
    backOffJitter_ = std::uniform_real_distribution<float>(0, 2)(world().random());
    nextBackOff_ = backOffAfter + backOffJitter_;
}

void TrafficAI::OnEnable() {
    if (!controller_) return;
    controller_->externalController = true;
    controller_->engineRunning = true;
}

void TrafficAI::OnDisable() {
    // Releases the claim at once, so other cars need not wait for it to lapse.
    LeaveJunction();
    backOff_ = 0;
    if (!controller_) return;
    // Clears the inputs before giving up control, or the last gas or steering could stay applied.
    controller_->SetInputs(0, 0, 0, 0);
    controller_->externalController = false;
}

// Returns the free distance in front of the bumper, or -1 when nothing is in reach. It also notes
// whether the nearest thing is a traffic car, which decides whether backing off is considered.
float TrafficAI::ProbeAhead(float reach) {
    const engine::Transform& t = transform();
    Vector3 heading = t.forward();
    heading.y = 0;
    if (glm::length(heading) < 1e-3f) return -1;
    heading = glm::normalize(heading);
    auto& physics = engine::PhysicsWorld::Of(world());
    // From inside the body (which the rays do not see) across its width, so
    // what touches the bumper or sits off the centre line is seen.
    const float height = bodyCentre_.y - bodyHalf_.y + std::min(0.45f, bodyHalf_.y);
    // The outer rays start 15 cm inside the body's sides: at x = -0.75 and 0.75 for a half width
    // of 0.9.
    const float side = std::max(0.0f, bodyHalf_.x - 0.15f);
    float nearest = -1;
    aheadIsTraffic_ = false;
    auto consider = [&](const Vector3& origin, const Vector3& direction, bool movingOnly) {
        // Rays start at the middle of the body, so half its length is added here and taken off
        // again below: with a half length of 2.2, a hit at 7.2 m is a gap of 5 m.
        const auto hit = physics.Raycast(origin, direction, reach + bodyHalf_.z);
        // A normal with y above 0.6 belongs to a surface tilted less than about 53 degrees, which
        // is taken as road rather than an obstacle.
        if (!hit || hit->normal.y > 0.6f || (movingOnly && !hit->rigidbody)) return;
        const float gap = std::max(0.0f, hit->distance - bodyHalf_.z);
        if (nearest >= 0 && gap >= nearest) return;
        nearest = gap;
        aheadIsTraffic_ = hit->rigidbody && hit->rigidbody->GetComponent<TrafficCar>();
    };
    for (float x : {-side, 0.0f, side}) consider(t.TransformPoint(Vector3{x, height, bodyCentre_.z}), heading, false);
    // A little into the coming turn, for cars (not the corner's buildings).
    const float steer = controller_->steerInput * 20.0f;
    // Steering is scaled to 20 degrees at full lock, so this ray is cast once the input passes a
    // tenth.
    if (std::abs(steer) > 2)
        consider(t.TransformPoint(Vector3{0, height, bodyCentre_.z}),
                 engine::math::Euler(Vector3{0, steer, 0}) * heading, true);
    return nearest;
}

// Casts the same three rays backwards, measured from the rear bumper; one hit that is not road is
// enough to refuse.
bool TrafficAI::ClearBehind(float reach) const {
    const engine::Transform& t = transform();
    auto& physics = engine::PhysicsWorld::Of(world());
    const float height = bodyCentre_.y - bodyHalf_.y + std::min(0.45f, bodyHalf_.y);
    const float side = std::max(0.0f, bodyHalf_.x - 0.15f);
    for (float x : {-side, 0.0f, side}) {
        const auto hit =
            physics.Raycast(t.TransformPoint(Vector3{x, height, bodyCentre_.z}), -t.forward(), reach + bodyHalf_.z);
        if (hit && hit->normal.y <= 0.6f) return false;
    }
    return true;
}

void TrafficAI::LeaveJunction() {
    // Does nothing without a claim, so it can be called freely. The index is checked because the
    // car's network may be gone or hold fewer junctions by now.
    if (junction_ != RoadNetwork::kNone && car_ && car_->network && junction_ < car_->network->junctionCount())
        car_->network->junction(junction_).claims.Release(*car_);
    junction_ = RoadNetwork::kNone;
    waiting_ = false;
}

// Returns the metres left before the front bumper must stop, or -1 when the car may drive on. A
// car with a granted claim renews it until it is clear; otherwise the next junction on the route
// is looked up, the way through it planned and a claim requested.
float TrafficAI::JunctionStop() {
    RoadNetwork& network = *car_->network;
    std::mt19937& random = world().random();
    const double now = world().time().time;
    const Vector3 here = transform().position();
    if (junction_ != RoadNetwork::kNone && !waiting_) {
        // Held until the whole car is out of it.
        Junction& held = network.junction(junction_);
        // With a radius of 8 and a half length of 2.2, the claim is renewed while the car's centre
        // is within 11.2 m, or while its current point lies in the junction.
        if (FlatDistance(here, held.centre) < held.radius + bodyHalf_.z + 1 ||
            network.JunctionOf(car_->currentPoint) == junction_) {
            // Claims lapse without requests, so it is renewed each step. Passing true makes it a
            // holding claim again should it have lapsed.
            held.claims.Request(*car_, movement_, now, true);
            return -1;
        }
        LeaveJunction();
    }
    constexpr size_t kLook = 6;
    uint32_t found = RoadNetwork::kNone;
    size_t first = 0;
    // Looks through at most six points, starting with the one being driven to; the first that lies
    // in a junction decides.
    for (size_t k = 0; k < kLook && found == RoadNetwork::kNone; ++k) {
        const uint32_t p = car_->PointAhead(k, random);
        if (p == RoadNetwork::kNone) break;
        found = network.JunctionOf(p);
        first = k;
    }
    if (found == RoadNetwork::kNone) {
        LeaveJunction();
        return -1;
    }
    // The route now leads to another junction, so the old place in the queue is given up.
    if (junction_ != found) LeaveJunction();
    Junction& next = network.junction(found);
    // Measured from the car's centre to the rim; negative once the centre is inside.
    const float toEdge = FlatDistance(here, next.centre) - next.radius;
    if (toEdge > junctionLook) return -1;

    // Planned into a kept buffer: a car asks every step while it waits.
    JunctionMovement& movement = planned_;
    movement.path.clear();
    movement.exit = RoadNetwork::kNone;
    const uint32_t before = first == 0 ? car_->previousPoint() : car_->PointAhead(first - 1, random);
    // The path begins one point before the junction, so the way in counts when ways are compared.
    // The car's own position stands in when there is no previous point.
    movement.path.push_back(before < network.pointCount() ? network.point(before) : here);
    size_t k = first;
    movement.firstInside = car_->PointAhead(k, random);
    // Follows the route to the first point outside. If it ends or runs past twelve points, exit
    // stays kNone.
    for (; k < first + 2 * kLook; ++k) {
        const uint32_t p = car_->PointAhead(k, random);
        if (p == RoadNetwork::kNone) break;
        movement.path.push_back(network.point(p));
        if (network.JunctionOf(p) != found) {
            movement.exit = p;
            break;
        }
    }
    junction_ = found;
    // A car whose centre is already inside is let through on its first request, since stopping
    // there would only block the junction.
    if (next.claims.Request(*car_, movement, now, toEdge < 0)) {
        waiting_ = false;
        // Kept for the renewals, as the planning buffer is overwritten by the next plan.
        movement_ = movement;
        return -1;
    }
    waiting_ = true;
    // From the centre back to the bumper, less half a metre: 10 m to the edge with a half length
    // of 2.2 leaves 7.3 m.
    return std::max(0.0f, toEdge - bodyHalf_.z - 0.5f);
}

// Blends from targetSpeed when straight to turnSpeed at 90 degrees and beyond: with 50 and 20, a
// 45 degree turn gives 35 km/h.
float TrafficAI::TurnSpeed(float degrees) const {
    return glm::mix(car_->targetSpeed, turnSpeed, std::min(1.0f, degrees / 90.0f));
}

float TrafficAI::CornerSpeed(const Vector3& aim) {
    // Slow down before the lane point where the lane turns, not after it.
    const uint32_t after = car_->PointAhead(1, world().random());
    if (after == RoadNetwork::kNone) return car_->targetSpeed;
    Vector3 in = aim - transform().position(), out = car_->network->point(after) - aim;
    in.y = out.y = 0;
    // Points that coincide give no direction, and normalizing them would give NaN.
    if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) return car_->targetSpeed;
    const float turn =
        glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f)));
    // Controller speeds are in km/h, while the braking sum needs metres per second.
    const float corner = TurnSpeed(turn) / 3.6f;
    const float room = std::max(0.0f, glm::length(in) - passRadius);
    // The speed from which comfortBrake still gets down to the corner speed in the room left, v *
    // v = c * c + 2 * a * d. With c = 5 m/s, a = 2 and d = 10 that is 8.06 m/s, or 29 km/h.
    return std::sqrt(corner * corner + 2 * comfortBrake * room) * 3.6f;
}

// The same sum with a final speed of zero: the fastest the car may go and still stop within the
// distance.
float TrafficAI::SpeedFor(float distance) const {
    return std::sqrt(2 * comfortBrake * std::max(0.0f, distance)) * 3.6f;
}

void TrafficAI::TrackProgress(float speed, float dt) {
    // Getting on means leaving the spot: backing off and creeping up again is not.
    const Vector3 here = transform().position();
    // While the timer is at zero the spot moves along with the car; once it runs, the spot stays
    // put until the car is more than kProgress away.
    if (car_->stuckSeconds() == 0 || FlatDistance(here, stuckAt_) > kProgress) {
        stuckAt_ = here;
        car_->SetStuckSeconds(0);
        nextBackOff_ = backOffAfter + backOffJitter_;
    }
    if (speed < kMovingSpeed) car_->SetStuckSeconds(car_->stuckSeconds() + dt);
}

void TrafficAI::FixedUpdate() {
    if (!car_ || !controller_ || !controller_->isActiveAndEnabled()) return;
    RoadNetwork* network = car_->network.get();
    if (!network || network->pointCount() == 0) {
        // Without a road to follow the car is held with the fourth input alone.
        controller_->SetInputs(0, 0, 0, 1);
        return;
    }
    const float dt = world().time().fixedDeltaTime;
    controller_->externalController = true;
    // An index out of range, such as kNone, means the car has no place on the lanes yet, so it
    // joins at the nearest point.
    if (car_->currentPoint >= network->pointCount()) car_->currentPoint = network->Nearest(transform().position());

    Vector3 aim = network->point(car_->currentPoint);
    if (FlatDistance(aim, transform().position()) < passRadius) {
        car_->AdvancePoint(world().random());
        aim = network->point(car_->currentPoint);
    }
    const Vector3 local = transform().InverseTransformPoint(aim);
    // Positive when the point lies to the right (x) of straight ahead (z).
    const float yawError = glm::degrees(std::atan2(local.x, local.z));
    // The error as a share of full lock: 15 degrees with a maximum of 30 gives 0.5. The floor of 1
    // avoids dividing by zero.
    const float steer = std::clamp(yawError / std::max(1.0f, controller_->maxSteerAngle), -1.0f, 1.0f);

    float targetSpeed = std::min(TurnSpeed(std::abs(yawError)), CornerSpeed(aim));
    const float speed = controller_->speed();
    const float metresPerSecond = std::max(0.0f, speed / 3.6f);
    // Looks further ahead with speed: at 36 km/h, a minimumGap of 4 and a timeGap of 1.5 it is 4 +
    // 15 + 12 = 31 m.
    gapAhead_ = ProbeAhead(minimumGap + metresPerSecond * timeGap + 12);
    if (gapAhead_ >= 0) {
        targetSpeed = std::min(targetSpeed, SpeedFor(gapAhead_ - minimumGap));
        if (gapAhead_ < minimumGap) targetSpeed = 0;
    }
    // Called before the back-off below can return, so a claim is renewed even while the car
    // reverses.
    const float stopLine = JunctionStop();
    if (stopLine >= 0) targetSpeed = stopLine < 0.3f ? 0.0f : std::min(targetSpeed, SpeedFor(stopLine));
    TrackProgress(speed, dt);

    if (backOff_ > 0) {
        backOff_ -= dt;
        // Brake input without gas is what backs the car up here, with the wheels straight.
        controller_->SetInputs(0, 0.6f, 0, 0);
        return;
    }
    // Blocked by another traffic car right ahead for a while (not just
    // waiting its turn): back off a little, which frees two cars caught nose
    // to nose. Behind anything else it waits, and is recycled in the end.
    if (!waiting_ && aheadIsTraffic_ && gapAhead_ >= 0 && gapAhead_ < minimumGap &&
        car_->stuckSeconds() > nextBackOff_) {
        // Set even when there is no room behind, so the next try comes only after another 2 *
        // backOffAfter seconds of being stuck.
        nextBackOff_ = car_->stuckSeconds() + 2 * backOffAfter;
        if (ClearBehind(4)) backOff_ = backOffTime;
    }

    const float error = targetSpeed - speed;
    // Full gas from 10 km/h below the target, easing off as the speed closes in.
    const float gas = error > 0 ? std::clamp(error / 10.0f, 0.0f, 1.0f) : 0.0f;
    // Up to 1 km/h too fast the car just coasts, which stops it flicking between gas and brake.
    // Beyond that, 6 km/h over gives 0.5.
    const float brake = error < -1 ? std::clamp(-error / 12.0f, 0.1f, 1.0f) : 0.0f;
    // Close to standstill the brake is swapped for the hold input, because brake input is also
    // what reverses the car.
    const bool hold = targetSpeed < 0.5f && std::abs(speed) < 2;
    controller_->SetInputs(gas, hold ? 0.0f : brake, steer, hold ? 1.0f : 0.0f);
}

void TrafficAntiRoll::Awake() {
    controller_ = engine::Ref<vehicle::VehicleController>(GetComponent<vehicle::VehicleController>());
}

void TrafficAntiRoll::FixedUpdate() {
    if (!controller_ || !controller_->body()) return;
    engine::Rigidbody& body = *controller_->body();
    const Vector3 up = transform().up();
    auto axle = [&](vehicle::WheelCollider* left, vehicle::WheelCollider* right) {
        // Compression is compared only when both wheels touch the ground; otherwise the axle is
        // skipped for this step.
        if (!left || !right || !left->isGrounded() || !right->isGrounded()) return;
        const float force = (left->contact().compression - right->contact().compression) * antiRoll;
        body.AddForceAtPosition(-up * force, left->transform().position());
        body.AddForceAtPosition(up * force, right->transform().position());
    };
    axle(controller_->frontLeftWheel.get(), controller_->frontRightWheel.get());
    axle(controller_->rearLeftWheel.get(), controller_->rearRightWheel.get());
}

}  // namespace traffic
