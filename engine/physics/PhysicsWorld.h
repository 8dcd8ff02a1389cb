#pragma once
// The physics of one world, on Bullet (kept out of sight behind this class).
//
// Each fixed step: transforms of bodies and static colliders that were moved
// since the last step are pushed to the simulation (Transform::version tells),
// the simulation advances once by the fixed delta time, drag is applied,
// dynamic bodies' poses are written to their Transforms, then trigger and
// collision callbacks go to every active and enabled behaviour on both
// objects of each pair (the collider's object and, when different, its rigid
// body's object): one Enter when a pair starts touching, a Stay each step it
// goes on (resting pairs included), one Exit when it ends. When one side is
// disabled, deactivated or destroyed its Exits come at once, from within its
// OnDisable; a pair whose Enter never went out gets no Exit.
//
// Which pairs report: static with static, nothing; a trigger with anything
// that has a rigid body, trigger callbacks; two solid colliders, collision
// callbacks when at least one is a dynamic (non-kinematic) body. Layers set to
// ignore each other neither touch nor report.
//
// Surfaces slide on each other with a friction coefficient of 0.36 and do not
// bounce.
//
// Queries see the poses of the last step and every collider added since;
// SyncTransforms() pushes transforms moved since then. Time scale 0 stops the
// fixed steps and so the simulation.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

namespace physics_detail {
class PhysicsScene;
}

inline constexpr float kInfiniteDistance = 1e30f;

class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world's physics, made on first use.
    static PhysicsWorld& Of(World& world);

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);

    // Passes of the contact solver per step (6 at first): more for tall
    // stacks and stiff contacts, at a cost roughly in proportion.
    int solverIterations() const;
    void SetSolverIterations(int iterations);  // 1 or more

    // The layer collision matrix (symmetric; every pair collides at first).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // The nearest hit within maxDistance on the layers of `mask`. A ray that
    // starts inside a box or sphere does not hit it.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Every collider the ray meets, nearest first, one hit per collider.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
    // The first collider a sphere meets when swept from `origin` along
    // `direction`; colliders it overlaps at the start are not reported.
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Colliders overlapping the sphere, in no particular order.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;

    void SyncTransforms();

    void OnFixedStep(World& world, float dt) override;
    void OnComponentDestroyed(World& world, Component& component) override;

    // Used by the physics components.
    physics_detail::PhysicsScene& scene() { return *scene_; }

private:
    std::unique_ptr<physics_detail::PhysicsScene> scene_;
};

}  // namespace engine
