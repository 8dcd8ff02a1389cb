#pragma once
// What the simulation keeps for each registered collider and rigid body.
// Owned by the PhysicsScene; the components point at theirs while registered.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/LayerMask.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

class PhysicsScene;
struct BodyRecord;

// Bullet multiplies the two sides: 0.6 each slides at 0.36.
inline constexpr float kDefaultFriction = 0.6f;

// Tells the kinds of simulated objects apart (Bullet's user index).
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderRecord {
    ColliderRecord(PhysicsScene& scene, Collider& collider, uint64_t id);
    ~ColliderRecord();

    PhysicsScene* scene;
    Collider* collider;
    Ref<Collider> ref;
    uint64_t id;                  // registration order; a re-enabled collider gets a new one
    BodyRecord* owner = nullptr;  // null: static
    int layer = 0;
    bool trigger = false;
    bool refusedMesh = false;  // a mesh under a body, reported once
    bool shapeDirty = false;   // the geometry changed since the shape was built
    // The object's pose: in the world when static, else relative to the
    // owner's object (in world units, the owner's axes).
    uint64_t transformVersion = 0;
    Pose pose;
    Vector3 scale{1};
    std::unique_ptr<BuiltShape> shape;
    // Static colliders and triggers of bodies are simulated on their own;
    // solid colliders of a body are children of its compound shape.
    std::unique_ptr<btCollisionObject> object;
    size_t index = 0;  // in the scene's list

    // Where the shape sits relative to the object: the collider's centre.
    Pose ShapeOffset() const;
};

struct BodyRecord {
    BodyRecord(PhysicsScene& scene, Rigidbody& component);
    ~BodyRecord();

    PhysicsScene* scene;
    Rigidbody* component;
    Ref<Rigidbody> ref;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;  // its frame sits at the centre of mass
    std::vector<ColliderRecord*> colliders;
    Vector3 centerOfMass{0};  // from the object's origin, in its axes
    Vector3 unitInertia{1};   // diagonal, for a mass of 1
    Vector3 velocityBeforeStep{0};
    bool kinematic = false;
    bool inWorld = false;
    bool moving = false;         // a kinematic move was applied this step
    LayerMask layers = 0;        // of its solid colliders
    LayerMask collidesWith = 0;  // layers any of them collides with
    uint64_t transformVersion = 0;
    Vector3 scale{1};
    Pose written;  // the pose last read from or written to the Transform
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    size_t index = 0;

    // The pose of the object's origin.
    Pose OriginPose() const;
    void SetOriginPose(const Pose& pose, bool teleport);
};

}  // namespace engine::physics_detail
