/*
 * Decides which objects and colliders a query may report, prepares its direction and length, and
 * fills in the resulting hit.
 */
#include "engine/physics/QuerySupport.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectFilter.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

bool QueryFilter::Admits(const btCollisionObject& object) const {
    const ObjectFilter f = Describe(object);
    return (f.layers & mask) != 0 && (triggers || !f.trigger);
}

bool QueryFilter::Admits(const ColliderRecord* c) const {
    return c && (LayerBit(c->layer) & mask) != 0 && (triggers || !c->trigger);
}

bool UnitDirection(const Vector3& direction, Vector3& unit) {
    const float length = glm::length(direction);
    // Zero, infinite and NaN lengths all fail here, and `unit` is then left as the caller had it.
    if (!(length > 0) || !std::isfinite(length)) return false;
    unit = direction / length;
    return true;
}

float Reach(const btBroadphaseInterface& broadphase, const Vector3& origin, float maxDistance) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    // Takes the farther box face on each axis, which gives the offset to the farthest corner. For
    // a box from -10 to 10 on each axis and an origin at (20, 0, 0) that is (30, 10, 10), about
    // 33.2 long, so an unbounded query is cut to about 34.2.
    const Vector3 far = glm::max(glm::abs(ToEngine(lo) - origin), glm::abs(ToEngine(hi) - origin));
    return std::min(maxDistance, glm::length(far) + 1.0f);
}

RaycastHit MakeHit(const ColliderRecord& c, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = math::Normalized(normal);
    hit.distance = distance;
    hit.collider = c.ref;
    if (c.owner) hit.rigidbody = c.owner->ref;
    hit.transform = c.owner ? &c.owner->component->transform() : &c.collider->transform();
    return hit;
}

}  // namespace engine::physics_detail
