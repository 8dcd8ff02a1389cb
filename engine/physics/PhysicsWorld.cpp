/*
 * Passes settings, queries, the fixed step and component removal on to the one PhysicsScene it
 * owns, which does the work. Layer numbers and iteration counts are checked here first; one out of
 * range is logged and goes no further, so the scene keeps its former state. The engine drives the
 * simulation through OnFixedStep, and other code reaches the instance through Of.
 */
#include "engine/physics/PhysicsWorld.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Stops at the first bad layer, so two bad ones give a single error line. Callers test this before
// they touch the scene's layer matrix.
bool ValidLayers(int a, int b, const char* operation) {
    for (int layer : {a, b}) {
        if (layer < 0 || layer >= kLayerCount) {
            Debug::LogError(std::string(operation) + ": layer " + std::to_string(layer) + " is outside 0..31");
            return false;
        }
    }
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<physics_detail::PhysicsScene>()) {}
// Defaulted here because unique_ptr needs the complete PhysicsScene type to delete it, and the
// header only declares that type.
PhysicsWorld::~PhysicsWorld() = default;

// Looks before adding, so repeated calls for a world share the instance the first call made.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (auto* existing = world.GetSystem<PhysicsWorld>()) return *existing;
    return world.AddSystem(std::make_unique<PhysicsWorld>());
}

Vector3 PhysicsWorld::gravity() const {
    return scene_->gravity();
}
void PhysicsWorld::SetGravity(const Vector3& gravity) {
    scene_->SetGravity(gravity);
}

int PhysicsWorld::solverIterations() const {
    return scene_->solverIterations();
}

void PhysicsWorld::SetSolverIterations(int iterations) {
    if (iterations < 1) {
        Debug::LogError("SetSolverIterations: the solver needs at least 1 iteration, got " +
                        std::to_string(iterations));
        return;
    }
    scene_->SetSolverIterations(iterations);
}

// The scene's matrix stores which layers collide, the opposite of `ignore`, hence the negation
// here and in the getter.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (ValidLayers(layerA, layerB, "IgnoreLayerCollision")) scene_->SetLayerCollision(layerA, layerB, !ignore);
}

// A bad layer logs an error and answers false, the same answer as for a pair that does collide.
bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return ValidLayers(layerA, layerB, "GetIgnoreLayerCollision") && !scene_->layers().Collides(layerA, layerB);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) const {
    return scene_->Raycast(origin, direction, maxDistance, mask, triggers == QueryTriggers::Collide);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) const {
    return scene_->RaycastAll(origin, direction, maxDistance, mask, triggers == QueryTriggers::Collide);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, LayerMask mask, QueryTriggers triggers) const {
    return scene_->SphereCast(origin, radius, direction, maxDistance, mask, triggers == QueryTriggers::Collide);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) const {
    return scene_->OverlapSphere(center, radius, mask, triggers == QueryTriggers::Collide);
}

void PhysicsWorld::SyncTransforms() {
    scene_->SyncTransforms();
}

void PhysicsWorld::OnFixedStep(World&, float dt) {
    scene_->Step(dt);
}

// Components of other types match neither cast and are left alone.
void PhysicsWorld::OnComponentDestroyed(World&, Component& component) {
    // OnDisable has normally taken them out already; this covers the rest.
    if (auto* collider = dynamic_cast<Collider*>(&component))
        scene_->RemoveCollider(*collider);
    else if (auto* body = dynamic_cast<Rigidbody*>(&component))
        scene_->RemoveBody(*body);
}

}  // namespace engine
