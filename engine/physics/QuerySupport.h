#pragma once
// What the scene's queries share: the layer and trigger filter, the reach of
// an unbounded query, and building a hit.

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionObject;

namespace engine::physics_detail {

struct ColliderRecord;

struct QueryFilter {
    LayerMask mask;
    bool triggers;

    // Whether the object may hold anything the query wants (a body by any of its parts).
    bool Admits(const btCollisionObject& object) const;
    bool Admits(const ColliderRecord* collider) const;
};

// `direction` made unit, or false for a zero or broken one.
bool UnitDirection(const Vector3& direction, Vector3& unit);
// How far a query need reach: no farther than everything simulated, so that
// an unbounded one keeps the precision of a short one.
float Reach(const btBroadphaseInterface& broadphase, const Vector3& origin, float maxDistance);
RaycastHit MakeHit(const ColliderRecord& collider, const Vector3& point, const Vector3& normal, float distance);

}  // namespace engine::physics_detail
