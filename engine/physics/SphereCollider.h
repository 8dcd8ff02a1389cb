#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Scales with the largest component of the lossy scale.
class SphereCollider final : public Collider {
    PATROL_OBJECT(SphereCollider, Collider);

    float radius() const { return radius_; }
    void SetRadius(float radius);  // not negative

    ColliderGeometry geometry() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
