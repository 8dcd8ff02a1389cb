#pragma once
// What a ray or sphere cast found. The handles read null once their targets
// are destroyed, so a hit may be kept across frames.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether queries see trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0};   // unit surface normal at the point, facing the query
    float distance = 0;  // along the direction from the origin (the sphere's centre for casts)
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's rigid body; null for a static collider
    Ref<Transform> transform;  // the rigid body's transform, else the collider's
};

}  // namespace engine
