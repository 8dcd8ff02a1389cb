#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    PATROL_OBJECT(BoxCollider, Collider);

    // Full extents in local units.
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);  // no negative component

    ColliderGeometry geometry() const override;

private:
    Vector3 size_{1};
};

}  // namespace engine
