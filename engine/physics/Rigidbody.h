#pragma once
// A simulated body made of the colliders on its object and on child objects
// that have no Rigidbody of their own. Dynamic bodies move under gravity,
// forces and contacts, and their pose is written to the Transform after each
// physics step; kinematic bodies are moved by the game (MovePosition,
// MoveRotation or the Transform) and push dynamic ones without being pushed.
// Setting the Transform of any body teleports it.
//
// Units: metres, kilograms, seconds; angular velocity in radians per second,
// in world axes. Each step drag scales the velocity by 1 / (1 + drag * dt),
// angular drag the angular velocity likewise. Frozen axes (constraints) are
// world axes. The inertia tensor comes from the colliders' shapes at uniform
// density and is diagonal in the object's axes. A body slower than 0.1 m/s
// and 0.1 rad/s for two seconds falls asleep until it is touched, pushed or
// moved.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace physics_detail {
struct BodyRecord;
class PhysicsScene;
}  // namespace physics_detail

enum class ForceMode {
    Force,           // newtons, applied over the step; uses mass
    Acceleration,    // metres per second squared, over the step; ignores mass
    Impulse,         // newton-seconds, at once; uses mass
    VelocityChange,  // metres per second, at once; ignores mass
};

// Values match the usual engine flags, so a mask such as 90 (position X and Z,
// rotation X and Z) means the same here.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) == static_cast<std::uint8_t>(flag);
}

class Rigidbody final : public Behaviour {
    PATROL_OBJECT(Rigidbody, Behaviour);

    float mass() const { return mass_; }
    void SetMass(float mass);  // above 0
    float drag() const { return drag_; }
    void SetDrag(float drag);  // not negative
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);  // not negative
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);  // either way the body starts at rest
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Angular speed is clamped to this after each step (radians per second).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);  // ignored while kinematic
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);  // ignored while kinematic

    // In the object's local axes, metres from its origin (the Transform's
    // scale does not apply). Computed from the colliders until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
    // A force at a world point: it pushes and, off the centre of mass, turns.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // Moves a kinematic body to the pose at the next physics step, sweeping
    // what is in its way; a dynamic body is teleported there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsScene;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7;
    std::optional<Vector3> centerOfMassOverride_;
    // Held while the body is not simulated and handed over when it is.
    Vector3 velocity_{0};
    Vector3 angularVelocity_{0};
    physics_detail::BodyRecord* record_ = nullptr;  // owned by the physics world while simulated
};

}  // namespace engine
