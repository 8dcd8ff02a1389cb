/*
 * Casts a ray down from the car each frame and moves, tilts and fades a separate plane from the
 * result. ProbeGround runs first, because the other steps read the distance and the hit it stores.
 * Start must have found the car's transform before Update does anything, and without a plane both
 * leave early.
 */
#include "game/effects/CarShadow.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/effects/Utils.h"

PATROL_REFLECT(CarShadow) {
    type.field("ombrePlane", &CarShadow::ombrePlane);
    type.field("layerMask", &CarShadow::layerMask);
    type.field("thisTransform", &CarShadow::thisTransform);
    type.field("distance", &CarShadow::distance);
    type.field("material", &CarShadow::material);
    type.field("newPosition", &CarShadow::newPosition);
    type.field("newColor", &CarShadow::newColor);
    type.readonly("hit", &CarShadow::hitPoint);
    type.readonly("hitNormal", &CarShadow::hitNormal);
    type.method("isHorizontale", &CarShadow::isHorizontale);
}

namespace {

constexpr float kSmoothing = 6;
constexpr float kNearOpacity = 0.9f, kFarOpacity = 0.3f;

// The shortest turn taking the unit vector `from` onto the unit vector `to`.
engine::Quaternion FromTo(const engine::Vector3& from, const engine::Vector3& to) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float cosine = engine::math::Clamp(glm::dot(from, to), -1, 1);
    const engine::Vector3 axis = glm::cross(from, to);
    // Parallel vectors give no usable axis: the same direction needs no turn, and opposite ones
    // take a half turn about the right axis.
    if (engine::math::Magnitude(axis) < 1e-6f)
        return cosine > 0 ? engine::Quaternion{1, 0, 0, 0} : engine::math::AngleAxis(180, engine::math::kRight);
    return engine::math::AngleAxis(std::acos(cosine) * engine::math::kRad2Deg, engine::math::Normalized(axis));
}

}  // namespace

void CarShadow::Start() {
    thisTransform = &transform();
    if (!ombrePlane) return;
    if (auto* renderer = ombrePlane->GetComponent<engine::Renderer>()) material = renderer->material();
    // Starting from the material's own colour lets the fade change alpha alone.
    if (material) newColor = material->color();
}

void CarShadow::Update() {
    if (!thisTransform || !ombrePlane) return;
    ProbeGround();
    PlacePlane();
    TurnPlane();
    FadePlane();
}

// For a unit normal leaning straight along x or z, the limit is 30 degrees, where the sine reaches
// 0.5.
bool CarShadow::isHorizontale(engine::Vector3 normal) const {
    return normal.y > 0.5f && std::abs(normal.x) < 0.5f && std::abs(normal.z) < 0.5f;
}

// The last ground hit is kept while nothing is below, so the plane keeps its
// tilt and fade.
void CarShadow::ProbeGround() {
    // Starting one unit up keeps ground level with the car's origin below the ray's start.
    const engine::Vector3 from = thisTransform->position() + engine::math::kUp;
    const auto found = engine::Physics::Raycast(from, -engine::math::kUp, kRayLength, layerMask);
    if (found) hit = *found;
    distance = found ? found->distance : kRayLength;
}

void CarShadow::PlacePlane() {
    newPosition = thisTransform->position();
    // The 1 undoes the ray's raised start: a car at height 5 over ground at 2 measures 4, so the
    // plane sits at 2.06.
    newPosition.y += 1 - distance + kLift;
    ombrePlane->SetPosition(newPosition);
}

// The up axis eases toward the ground's normal; the car's heading is then
// applied about that axis, from scratch each frame so it never adds up.
void CarShadow::TurnPlane() {
    // SmoothVector leaves y alone, so normalizing restores the unit length FromTo needs.
    const engine::Vector3 up = engine::math::Normalized(Utils::SmoothVector(ombrePlane->up(), hit.normal, kSmoothing));
    if (engine::math::Magnitude(up) < 0.5f) return;
    const engine::Quaternion tilt = FromTo(engine::math::kUp, up);
    const float yaw = thisTransform->localEulerAngles().y;
    ombrePlane->SetRotation(tilt * engine::math::AngleAxis(yaw, engine::math::kUp));
}

void CarShadow::FadePlane() {
    // This reads the stored hit, not `distance`, which becomes 20 on a miss. A hit 10 units down
    // gives 0.6.
    newColor.a = engine::math::Lerp(kNearOpacity, kFarOpacity, hit.distance / kRayLength);
    if (material) material->SetColor(newColor);
}
