#pragma once
// Data of a contact, as handed to OnCollisionEnter/Stay/Exit. Seen from the
// receiving side: `collider` is the other one. The pointers are valid for the
// duration of the callback; keep a Ref to hold on to one.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0};      // midway between the two surfaces
    Vector3 normal{0};     // unit, from the other collider towards this one
    float separation = 0;  // distance between the surfaces; negative when they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its rigid body; null when it is static
    GameObject* gameObject = nullptr;  // the other rigid body's object, else the other collider's
    Transform* transform = nullptr;
    // Velocity of the other body relative to this one, taken before the step
    // that found the contact, so it measures the impact rather than the rebound.
    Vector3 relativeVelocity{0};
    // Total impulse the solver applied to this side in the step (N·s). Zero
    // on exit.
    Vector3 impulse{0};
    std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace engine
