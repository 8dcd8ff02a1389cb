/*
 * Keeps a rigid body's settings and turns the calls made on it into Bullet operations. While
 * record_ is set the body is simulated: velocities are read from and written to Bullet, and
 * changed settings such as mass or constraints are announced to the scene through BodyChanged.
 * Without a record, settings and velocities are held in the fields, forces are dropped and moves
 * go straight to the Transform. OnEnable and OnDisable switch between the two states, so methods
 * that reach for the Bullet body must test record_ first.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsText.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::BodyChange;
using physics_detail::ToBullet;
using physics_detail::ToEngine;

PATROL_REFLECT(Rigidbody) {
    type.property("mass", &Rigidbody::mass, &Rigidbody::SetMass);
    type.property("drag", &Rigidbody::drag, &Rigidbody::SetDrag);
    type.property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
    type.property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
    type.property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
    type.property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints);
    type.property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity);
    type.property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity);
    type.property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass);
    type.property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity);
    type.readonly("worldCenterOfMass", &Rigidbody::worldCenterOfMass);
    type.method("AddForce", &Rigidbody::AddForce);
    type.method("AddTorque", &Rigidbody::AddTorque);
    type.method("MovePosition", &Rigidbody::MovePosition);
    type.method("MoveRotation", &Rigidbody::MoveRotation);
    type.method("Sleep", &Rigidbody::Sleep);
    type.method("WakeUp", &Rigidbody::WakeUp);
    type.method("IsSleeping", &Rigidbody::IsSleeping);
}

namespace {

// NaN and infinity fail whichever limit applies. Setters call this before storing anything, so a
// refused value leaves the old one in force.
bool Valid(const Rigidbody& rb, const char* what, float value, bool zeroAllowed) {
    if (std::isfinite(value) && (zeroAllowed ? value >= 0 : value > 0)) return true;
    physics_detail::LogComponentError(rb, std::string(what) +
                                              (zeroAllowed ? " must not be negative, got " : " must be above 0, got ") +
                                              physics_detail::ToText(value));
    return false;
}

bool Valid(const Rigidbody& rb, const char* what, const Vector3& value) {
    if (physics_detail::IsFinite(value)) return true;
    physics_detail::LogComponentError(rb, std::string(what) + " must be finite, got " + physics_detail::ToText(value));
    return false;
}

// Inertia tensor (world axes) times `v`.
btVector3 InertiaTimes(const btRigidBody& body, const btVector3& v) {
    // Turns v into the body's axes, scales it by the diagonal inertia there and turns it back,
    // which saves building the world tensor. With inertia (1, 2, 3) and a body turned 90 degrees
    // about z, v = (1, 0, 0) becomes (0, -1, 0), then (0, -2, 0), and comes back as (2, 0, 0).
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    return basis * ((basis.transpose() * v) * body.getLocalInertia());
}

}  // namespace

// --- Settings --------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    if (!Valid(*this, "mass", mass, false)) return;
    mass_ = mass;
    if (record_) record_->scene->BodyChanged(*this, BodyChange::Mass);
}

void Rigidbody::SetDrag(float drag) {
    if (Valid(*this, "drag", drag, true)) drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (Valid(*this, "angularDrag", drag, true)) angularDrag_ = drag;
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    if (Valid(*this, "maxAngularVelocity", radiansPerSecond, true)) maxAngularVelocity_ = radiansPerSecond;
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    if (record_) record_->scene->BodyChanged(*this, BodyChange::Gravity);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // Clears the held velocities too, so a body switched while out of the simulation does not
    // enter it later with its old motion.
    velocity_ = angularVelocity_ = Vector3(0);
    if (record_) record_->scene->BodyChanged(*this, BodyChange::Kinematic);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Only bits 1 and 128 lie outside the flags. 90 is 2 + 8 + 16 + 64 and passes; 129 is refused
    // whole and the old constraints stay.
    if (static_cast<std::uint8_t>(constraints) & ~static_cast<std::uint8_t>(RigidbodyConstraints::FreezeAll)) {
        physics_detail::LogComponentError(*this, "constraints " + std::to_string(static_cast<int>(constraints)) +
                                                     " has bits outside the freeze flags (2 to 64)");
        return;
    }
    constraints_ = constraints;
    if (record_) record_->scene->BodyChanged(*this, BodyChange::Constraints);
}

// --- Motion ----------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    return record_ ? ToEngine(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // The value is checked first, so a broken one is reported even on a kinematic body, while a
    // good one is ignored there without a message.
    if (!Valid(*this, "velocity", velocity) || isKinematic_) return;
    if (!record_) {
        velocity_ = velocity;
        return;
    }
    btRigidBody& body = *record_->body;
    // The linear factor is 0 on frozen axes and 1 on free ones, so with X frozen (3, 4, 0) is
    // stored as (0, 4, 0).
    body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
    // Only motion wakes a body: damping a sleeping wreck every frame must not.
    if (velocity != Vector3(0)) body.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return record_ ? ToEngine(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    if (!Valid(*this, "angularVelocity", radiansPerSecond) || isKinematic_) return;
    if (!record_) {
        angularVelocity_ = radiansPerSecond;
        return;
    }
    btRigidBody& body = *record_->body;
    // Frozen rotation axes are cut out here just as SetVelocity does for positions, and a zero
    // spin likewise leaves a sleeping body asleep.
    body.setAngularVelocity(ToBullet(radiansPerSecond) * body.getAngularFactor());
    if (radiansPerSecond != Vector3(0)) body.activate(true);
}

// An override wins even while simulated; otherwise the centre worked out at the last rebuild is
// returned, or the origin when there is no record.
Vector3 Rigidbody::centerOfMass() const {
    if (centerOfMassOverride_) return *centerOfMassOverride_;
    return record_ ? record_->centerOfMass : Vector3(0);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!Valid(*this, "centerOfMass", local)) return;
    // Even a value equal to the computed centre becomes an override, and it outlasts later
    // collider changes until ResetCenterOfMass.
    centerOfMassOverride_ = local;
    if (record_) record_->scene->BodyChanged(*this, BodyChange::CenterOfMass);
}

void Rigidbody::ResetCenterOfMass() {
    if (!centerOfMassOverride_) return;
    centerOfMassOverride_.reset();
    if (record_) record_->scene->BodyChanged(*this, BodyChange::CenterOfMass);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // Bullet places a body's own origin at its centre of mass, so the position can be read
    // directly. Without a record the local centre is rotated but not scaled, because it is already
    // in metres.
    if (record_) return ToEngine(record_->body->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass();
}

// --- Forces ----------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // The tests run left to right, so a body that is kinematic or not simulated drops the force
    // before its value is checked or reported.
    if (!record_ || isKinematic_ || !Valid(*this, "force", force)) return;
    btRigidBody& body = *record_->body;
    const btVector3 f = ToBullet(force);
    // Bullet divides by mass in both calls, so the two modes that ignore mass multiply by it
    // first. A velocity change of 2 m/s on a 5 kg body goes in as an impulse of 10 and comes out
    // as 2 again. Forces add up until the step, while impulses change the velocity at once.
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(f * mass_);
            break;
    }
    if (force != Vector3(0)) body.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    // Only the rotation is applied, so the object's scale does not change the strength of the
    // force. AddForce does the checks.
    AddForce(transform().rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!record_ || isKinematic_ || !Valid(*this, "torque", torque)) return;
    btRigidBody& body = *record_->body;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // The inertia tensor plays the part mass has in AddForce: it turns an angular
            // acceleration into the torque that causes it, whatever the body's shape.
            body.applyTorque(InertiaTimes(body, t));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.applyTorqueImpulse(InertiaTimes(body, t));
            break;
    }
    if (torque != Vector3(0)) body.activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
    AddTorque(transform().rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!record_ || isKinematic_ || !Valid(*this, "force", force) || !Valid(*this, "position", position)) return;
    btRigidBody& body = *record_->body;
    const btVector3 f = ToBullet(force);
    // The lever runs from the centre of mass, not from the object's origin. A force of (0, 10, 0)
    // with an arm of (2, 0, 0) gives a torque of (0, 0, 20); a force through the centre gives
    // none.
    const btVector3 arm = ToBullet(position) - body.getCenterOfMassPosition();
    // Not Bullet's applyForce/applyImpulse: they drop the frozen axes of the
    // force from its torque too, so a body frozen in place could not be turned.
    const btVector3 scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? f * mass_ : f;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyCentralForce(scaled);
        body.applyTorque(arm.cross(scaled));
    } else {
        body.applyCentralImpulse(scaled);
        body.applyTorqueImpulse(arm.cross(scaled));
    }
    if (force != Vector3(0)) body.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Linear velocity plus spin crossed with the offset from the centre of mass: a spin of (0, 0,
    // 2) moves a point at offset (1, 0, 0) with (0, 2, 0). Bullet's call below does the same sum
    // and expects that offset in world axes.
    if (!record_) return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
    const btRigidBody& body = *record_->body;
    return ToEngine(body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

// --- Kinematic moves and sleep -----------------------------------------------------

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Valid(*this, "position", position)) return;
    // With a record the target waits there, and a later call before it is used replaces it.
    // Position and rotation wait separately, so either can be set alone.
    if (record_)
        record_->movePosition = position;
    else
        transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (record_)
        record_->moveRotation = rotation;
    else
        transform().SetRotation(rotation);
}

void Rigidbody::Sleep() {
    // A kinematic body is kept in DISABLE_DEACTIVATION by the scene, a state setActivationState
    // does not leave.
    if (!record_ || isKinematic_) return;
    btRigidBody& body = *record_->body;
    // Cleared first, so the body does not resume its old motion when something wakes it.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // A kinematic body keeps its DISABLE_DEACTIVATION state through this call.
    if (record_) record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return record_ && !record_->body->isActive();
}

// --- Registration -------------------------------------------------------------------

void Rigidbody::OnEnable() {
    // The first body enabled in a world may create that world's physics here.
    PhysicsWorld::Of(world()).scene().AddBody(*this);
}

void Rigidbody::OnDisable() {
    // The record may already be gone, in which case there is nothing to take out.
    if (record_) record_->scene->RemoveBody(*this);
}

}  // namespace engine
