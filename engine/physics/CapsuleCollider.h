#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with hemispherical ends along one local axis. `height` runs end
// to end, so a height below twice the radius makes a sphere. The radius scales
// with the larger of the two other axes' scale.
class CapsuleCollider final : public Collider {
    PATROL_OBJECT(CapsuleCollider, Collider);

    float radius() const { return radius_; }
    void SetRadius(float radius);  // not negative
    float height() const { return height_; }
    void SetHeight(float height);  // not negative
    int direction() const { return direction_; }
    void SetDirection(int axis);  // 0 X, 1 Y, 2 Z

    ColliderGeometry geometry() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
