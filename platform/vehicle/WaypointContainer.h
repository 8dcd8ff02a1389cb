#pragma once
// A route for AI cars: points in order (transforms, read live, or fixed
// positions), closed into a loop. When `target` is set, AI cars using the
// container head for it instead of following the route.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace vehicle {

class WaypointContainer final : public engine::Behaviour {
    PATROL_OBJECT(WaypointContainer, engine::Behaviour);

    std::vector<engine::Ref<engine::Transform>> waypoints;  // take precedence when any is set
    std::vector<engine::Vector3> points;
    engine::Ref<engine::Transform> target;

    size_t count() const;
    // The index-th point, wrapping; a destroyed transform reads its slot's
    // fixed point, else the origin.
    engine::Vector3 PointAt(size_t index) const;
    // The nearest point to `position`.
    size_t NearestIndex(const engine::Vector3& position) const;
    // Takes the children of this object, in order, as the waypoints.
    void CollectChildren();
};

}  // namespace vehicle
