/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's.
 */
#include "engine/physics/BulletConvert.h"

#include <LinearMath/btTransform.h>

namespace engine::physics_detail {

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
// Bullet takes w last while the engine puts it first: the identity {1, 0, 0, 0} becomes (0, 0, 0,
// 1).
btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
Vector3 ToEngine(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quaternion ToEngine(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
// Bullet stores the rotation as a matrix, so the quaternion is recomputed and may come back
// negated.
Pose ToEngine(const btTransform& t) {
    return {ToEngine(t.getOrigin()), ToEngine(t.getRotation())};
}

}  // namespace engine::physics_detail
