#pragma once
// Conversions between the engine's maths types and Bullet's, declared with
// Bullet's types incomplete so that no header of the folder includes Bullet.

#include "engine/core/Math.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace engine::physics_detail {

struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
};

btVector3 ToBullet(const Vector3& v);
btQuaternion ToBullet(const Quaternion& q);
btTransform ToBullet(const Pose& pose);
Vector3 ToEngine(const btVector3& v);
Quaternion ToEngine(const btQuaternion& q);
Pose ToEngine(const btTransform& t);

// `local` placed in the frame of `parent`.
inline Pose Compose(const Pose& parent, const Pose& local) {
    return {parent.position + parent.rotation * local.position, parent.rotation * local.rotation};
}

}  // namespace engine::physics_detail
