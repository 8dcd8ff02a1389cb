#include "platform/traffic/TrafficAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/VehicleController.h"

namespace traffic {

PATROL_REFLECT(TrafficAI) {
    type.field("passRadius", &TrafficAI::passRadius);
    type.field("minimumGap", &TrafficAI::minimumGap);
    type.field("timeGap", &TrafficAI::timeGap);
    type.readonly("gapAhead", &TrafficAI::gapAhead);
}

PATROL_REFLECT(TrafficAntiRoll) {
    type.field("antiRoll", &TrafficAntiRoll::antiRoll);
}

namespace {
using engine::Vector3;
}

void TrafficAI::Awake() {
    car_ = engine::Ref<TrafficCar>(GetComponent<TrafficCar>());
    controller_ = engine::Ref<vehicle::VehicleController>(GetComponent<vehicle::VehicleController>());
    if (!car_ || !controller_)
        engine::Debug::LogError("TrafficAI on '" + name() + "' needs a TrafficCar and a VehicleController");
}

void TrafficAI::OnEnable() {
    if (!controller_) return;
    controller_->externalController = true;
    controller_->engineRunning = true;
}

void TrafficAI::OnDisable() {
    if (!controller_) return;
    controller_->SetInputs(0, 0, 0, 0);
    controller_->externalController = false;
}

float TrafficAI::ProbeAhead(float reach) const {
    const engine::Transform& t = transform();
    Vector3 heading = t.forward();
    heading.y = 0;
    if (glm::length(heading) < 1e-3f) return -1;
    heading = glm::normalize(heading);
    auto& physics = engine::PhysicsWorld::Of(world());
    float nearest = -1;
    // Straight ahead and a little into the coming turn.
    const float steer = controller_->steerInput * 15.0f;
    for (float angle : {0.0f, steer}) {
        const Vector3 direction = engine::math::Euler(Vector3{0, angle, 0}) * heading;
        const auto hit = physics.Raycast(t.position() + t.up() * 0.8f + heading * noseLength, direction, reach);
        if (!hit || hit->normal.y > 0.6f) continue;
        if (nearest < 0 || hit->distance < nearest) nearest = hit->distance;
        if (angle == steer) break;
    }
    return nearest;
}

void TrafficAI::FixedUpdate() {
    if (!car_ || !controller_ || !controller_->isActiveAndEnabled()) return;
    RoadNetwork* network = car_->network.get();
    if (!network || network->pointCount() == 0) {
        controller_->SetInputs(0, 0, 0, 1);
        return;
    }
    controller_->externalController = true;
    if (car_->currentPoint >= network->pointCount()) car_->currentPoint = network->Nearest(transform().position());

    Vector3 aim = network->point(car_->currentPoint);
    Vector3 flat = aim - transform().position();
    flat.y = 0;
    if (glm::length(flat) < passRadius) {
        const uint32_t next = network->Next(car_->currentPoint, world().random());
        if (next != RoadNetwork::kNone) car_->currentPoint = next;
        aim = network->point(car_->currentPoint);
    }
    const Vector3 local = transform().InverseTransformPoint(aim);
    const float yawError = glm::degrees(std::atan2(local.x, local.z));
    const float steer = std::clamp(yawError / std::max(1.0f, controller_->maxSteerAngle), -1.0f, 1.0f);

    float targetSpeed = glm::mix(car_->targetSpeed, turnSpeed, std::min(1.0f, std::abs(yawError) / 90.0f));
    const float speed = controller_->speed();
    const float metresPerSecond = std::max(0.0f, speed / 3.6f);
    const float wantedGap = minimumGap + metresPerSecond * timeGap;
    gapAhead_ = ProbeAhead(wantedGap + 12);
    if (gapAhead_ >= 0) {
        // Speed at which the gap would close to the minimum at gentle braking.
        const float room = std::max(0.0f, gapAhead_ - minimumGap);
        targetSpeed = std::min(targetSpeed, std::sqrt(2 * 3.0f * room) * 3.6f);
        if (gapAhead_ < minimumGap) targetSpeed = 0;
    }

    const float error = targetSpeed - speed;
    const float gas = error > 0 ? std::clamp(error / 10.0f, 0.0f, 1.0f) : 0.0f;
    const float brake = error < -1 ? std::clamp(-error / 12.0f, 0.1f, 1.0f) : 0.0f;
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
        if (!left || !right || !left->isGrounded() || !right->isGrounded()) return;
        const float force = (left->contact().compression - right->contact().compression) * antiRoll;
        body.AddForceAtPosition(-up * force, left->transform().position());
        body.AddForceAtPosition(up * force, right->transform().position());
    };
    axle(controller_->frontLeftWheel.get(), controller_->frontRightWheel.get());
    axle(controller_->rearLeftWheel.get(), controller_->rearRightWheel.get());
}

}  // namespace traffic
