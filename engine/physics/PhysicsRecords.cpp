#include "engine/physics/PhysicsRecords.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {
namespace {
// Bodies slower than these for two seconds fall asleep. Bullet's own defaults
// (0.8 m/s) would put a slowly rolling car to sleep.
constexpr float kSleepLinear = 0.1f;   // m/s
constexpr float kSleepAngular = 0.1f;  // rad/s
}  // namespace

ColliderRecord::ColliderRecord(PhysicsScene& owningScene, Collider& component, uint64_t serial)
    : scene(&owningScene), collider(&component), ref(&component), id(serial) {}

ColliderRecord::~ColliderRecord() = default;

Pose ColliderRecord::ShapeOffset() const {
    return {collider->center() * scale, Quaternion(1, 0, 0, 0)};
}

BodyRecord::BodyRecord(PhysicsScene& owningScene, Rigidbody& rigidbody)
    : scene(&owningScene), component(&rigidbody), ref(&rigidbody) {
    compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get(), btVector3(1, 1, 1));
    info.m_friction = kDefaultFriction;
    info.m_linearDamping = 0;  // drag is applied by the scene, as the engine defines it
    info.m_angularDamping = 0;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    body->setUserIndex(kBodyObject);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

BodyRecord::~BodyRecord() = default;

Pose BodyRecord::OriginPose() const {
    const Pose com = ToEngine(body->getWorldTransform());
    return {com.position - com.rotation * centerOfMass, com.rotation};
}

void BodyRecord::SetOriginPose(const Pose& pose, bool teleport) {
    const btTransform frame = ToBullet(Pose{pose.position + pose.rotation * centerOfMass, pose.rotation});
    if (teleport) {
        body->setCenterOfMassTransform(frame);
        // For a kinematic body the previous pose stays behind, which would read as a sweep.
        body->setInterpolationWorldTransform(frame);
    } else {
        // Bullet derives the kinematic velocity from the pose of the last step.
        body->setWorldTransform(frame);
    }
}

}  // namespace engine::physics_detail
