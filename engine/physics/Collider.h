#pragma once
// Base of the colliders. A collider belongs to the nearest enabled Rigidbody
// on its object or above it (colliders of one body form one compound shape);
// with none it is static and follows its transform when that is moved.
// Colliders scale with their transform's lossy scale. A trigger detects
// overlaps (OnTrigger*) and never pushes. The collider's layer is its object's.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Collision.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderRecord;
class PhysicsScene;
}  // namespace physics_detail

class Collider : public Behaviour {
    PATROL_OBJECT(Collider, Behaviour);

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Offset of the shape from the object's origin, in its local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The body this collider is part of; null while it is static or inactive.
    Rigidbody* attachedRigidbody() const;
    int layer() const;

    virtual ColliderGeometry geometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // The shape changed: the physics world rebuilds what uses it.
    void GeometryChanged();

private:
    friend class physics_detail::PhysicsScene;
    bool isTrigger_ = false;
    Vector3 center_{0};
    physics_detail::ColliderRecord* record_ = nullptr;  // owned by the physics world while registered
};

}  // namespace engine
