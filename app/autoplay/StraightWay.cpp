#include "app/autoplay/StraightWay.h"

#include "content/maps/MapKit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace autoplay {
namespace {

constexpr float kTargetReach = 6;  // metres short of a target where its own trigger may start
constexpr float kCarHalfWidth = 1.1f;
constexpr float kSightHeight = 0.8f;  // metres above the car's origin a straight way is looked along

// A zone that fails the level or puts the car back (its look warns a player
// off); a stunt zone, a pickup or a checkpoint is driven through.
bool IsHazard(const engine::GameObject& zone) {
    if (zone.CompareTag("Fail")) return true;
    for (const auto& component : zone.components())
        if (component->GetType().name() == "Forwater") return true;
    return false;
}

}  // namespace

// Off the roads a player drives straight at a target in sight: nothing but
// ground one may drive on lies between, anywhere across the car's width,
// and no hazard short of the target itself.
bool StraightWayIsClear(engine::World& world, const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector3 way = to - from;
    way.y = 0;
    const float length = glm::length(way) - kTargetReach;
    if (length <= 0) return true;
    way = glm::normalize(way);
    const engine::Vector3 side = glm::cross(engine::math::kUp, way) * kCarHalfWidth;
    const engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
    // Rays half a car's width apart, low and high: a tree's trunk is narrower than the car.
    for (const float across : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
        for (const float height : {kSightHeight * 0.5f, kSightHeight * 1.5f})
            for (const engine::RaycastHit& hit :
                 physics.RaycastAll(from + side * across + engine::Vector3{0, height, 0}, way, length,
                                    engine::kAllLayers, engine::QueryTriggers::Collide)) {
                const engine::Collider* collider = hit.collider.get();
                if (!collider || hit.rigidbody) continue;  // a car or a prop moves aside
                if (collider->isTrigger() ? IsHazard(collider->gameObject())
                                          : collider->gameObject().tag() != content::maps::MapKit::kDriveOnTag)
                    return false;
            }
    return true;
}

}  // namespace autoplay
