#pragma once
// The simulation behind a PhysicsWorld: the Bullet world, the records of the
// registered colliders and bodies, and keeping the two in step with the
// engine's objects. Bullet's types stay incomplete here.
//
// Implementation files: PhysicsScene.cpp (set-up, registration, settings),
// SceneBodies.cpp (building a body from its colliders), SceneStep.cpp (the
// fixed step), SceneRays.cpp (ray casts), SceneQueries.cpp (sphere sweeps and
// overlaps).

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

// As common engines do; Bullet's own default of 10 takes two thirds more
// solver time and gains little for bodies that are not stacked high.
inline constexpr int kDefaultSolverIterations = 6;

// What changed on a body, for BodyChanged.
enum class BodyChange { Mass, Kinematic, Constraints, Gravity, CenterOfMass };

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // --- Registration (PhysicsScene.cpp) ----------------------------------------
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body, BodyChange change);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    int solverIterations() const;
    void SetSolverIterations(int iterations);
    const LayerMatrix& layers() const { return layers_; }
    void SetLayerCollision(int a, int b, bool collide);

    // --- Stepping (SceneStep.cpp) ------------------------------------------------
    // Pushes moved transforms, pending moves and layer changes to the simulation.
    void SyncTransforms();
    void Step(float dt);

    // --- Queries (SceneQueries.cpp) ----------------------------------------------
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      LayerMask mask, bool triggers) const;
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask mask, bool triggers) const;
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, LayerMask mask, bool triggers) const;
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask, bool triggers) const;

    size_t touchingPairs() const { return reporter_.pairCount(); }

private:
    BodyRecord* FindOwner(const Transform& from) const;
    void Attach(ColliderRecord& collider, BodyRecord* owner);
    void Detach(ColliderRecord& collider);
    void Adopt(BodyRecord& body, const Transform& at, std::vector<BodyRecord*>& formerOwners);
    void EraseCollider(ColliderRecord& record);
    void RemoveBodyFromWorld(BodyRecord& body);
    void RebuildBody(BodyRecord& body);
    void ApplyMassProperties(BodyRecord& body);
    void ApplyConstraints(BodyRecord& body);
    void ApplyGravity(BodyRecord& body);
    void AddStandalone(ColliderRecord& collider);
    void RemoveStandalone(ColliderRecord& collider);
    void PlaceStandalone(ColliderRecord& collider, const Pose& objectPose);
    bool RefreshShape(ColliderRecord& collider, const Vector3& scale);
    bool RelativePose(const ColliderRecord& collider, const BodyRecord& body, Pose& pose, Vector3& scale) const;
    void RefreshFilters();

    // SceneStep.cpp
    void SyncBody(BodyRecord& body);
    void SyncStatic(ColliderRecord& collider);
    void SyncLayer(ColliderRecord& collider);
    void FinishBody(BodyRecord& body, float dt);
    void ForgetTriggerContacts();
    void GatherContacts();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    uint64_t nextColliderId_ = 1;
    Vector3 gravity_{0, -9.81f, 0};
    LayerMatrix layers_;
    ContactReporter reporter_;
};

}  // namespace engine::physics_detail
