/*
 * Forwards static calls to the PhysicsWorld of whichever World is current. Current looks that
 * world up afresh on every call, so nothing is cached here and a change of world takes effect at
 * the next call. When there is none, setters do nothing, and getters and queries return a
 * fallback.
 */
#include "engine/physics/Physics.h"

namespace engine {
namespace {
PhysicsWorld* Current() {
    World* w = World::Current();
    return w ? &PhysicsWorld::Of(*w) : nullptr;
}
}  // namespace

// The gravity, layer and sync functions are registered for reflection; the ray, sphere and overlap
// queries are not.
PATROL_REFLECT(Physics) {
    type.staticProperty("gravity", &Physics::gravity, &Physics::SetGravity);
    type.staticMethod("IgnoreLayerCollision", &Physics::IgnoreLayerCollision);
    type.staticMethod("GetIgnoreLayerCollision", &Physics::GetIgnoreLayerCollision);
    type.staticMethod("SyncTransforms", &Physics::SyncTransforms);
}

Vector3 Physics::gravity() {
    PhysicsWorld* p = Current();
    // The fallback equals the gravity a PhysicsScene starts with, so a read without a world gives
    // the usual value.
    return p ? p->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* p = Current()) p->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* p = Current()) p->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* p = Current();
    // False means the layers are not ignored, which is also the answer without a world.
    return p && p->GetIgnoreLayerCollision(layerA, layerB);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = Current();
    // An empty result can mean no hit or no current world; the caller cannot tell the two apart.
    return p ? p->Raycast(origin, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = Current();
    return p ? p->RaycastAll(origin, direction, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = Current();
    return p ? p->SphereCast(origin, radius, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    PhysicsWorld* p = Current();
    return p ? p->OverlapSphere(center, radius, mask, triggers) : std::vector<Collider*>{};
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* p = Current()) p->SyncTransforms();
}

}  // namespace engine
