// Sphere sweeps and overlaps of the PhysicsScene. Objects are filtered by
// their layers first; hits are then filtered per collider, since one body's
// parts may lie on different layers.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ObjectFilter.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsText.h"
#include "engine/physics/QuerySupport.h"

namespace engine::physics_detail {
namespace {

// Bullet gives the child's index within a compound as m_triangleIndex; a hit on a simple shape can
// come without shape info, and -1 then means no index.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Keeps the nearest admitted hit of a sweep. Bullet reports hits in no order of distance, so the
// inherited m_closestHitFraction, 1 at the start, carries the best so far from call to call.
struct NearestSweep final : btCollisionWorld::ConvexResultCallback {
    explicit NearestSweep(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectOf(proxy) && filter.Admits(*ObjectOf(proxy));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ColliderRecord* c = ColliderAt(*r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        // A collider the sphere overlaps from the start is not in its way.
        if (!filter.Admits(c) || r.m_hitFraction <= 0 || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        // Only a strictly nearer hit gets here: after one at 0.4, another at 0.4 or 0.7 is turned
        // away. A rejected hit leaves the fraction alone, so it cannot hide a collider farther on.
        m_closestHitFraction = r.m_hitFraction;
        hit = c;
        // Despite the member's name, Bullet's convex sweep gives this point in world space, so it
        // needs no conversion.
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    QueryFilter filter;
    const ColliderRecord* hit = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

struct Overlaps final : btCollisionWorld::ContactResultCallback {
    Overlaps(QueryFilter f, const btCollisionObject& p) : filter(f), probe(&p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectOf(proxy) && filter.Admits(*ObjectOf(proxy));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance is a gap between the shapes; 0, bare touching, counts as overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe may be either object of the pair, and the index must come from the same side
        // as the other object, or the wrong part would be looked up.
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject& other = *(probeFirst ? w1 : w0)->getCollisionObject();
        const ColliderRecord* c = ColliderAt(other, probeFirst ? index1 : index0);
        // One collider can yield several contact points but is listed once.
        if (filter.Admits(c) && std::find(found.begin(), found.end(), c->collider) == found.end())
            found.push_back(c->collider);
        return 0;
    }
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
};

bool ValidRadius(float radius, const char* query) {
    // NaN fails the comparison and infinity the second test; 0 passes.
    if (radius >= 0 && std::isfinite(radius)) return true;
    Debug::LogError(std::string(query) + ": the radius must be a number of at least 0, got " + ToText(radius));
    return false;
}

}  // namespace

std::optional<RaycastHit> PhysicsScene::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, LayerMask mask, bool triggers) const {
    if (!ValidRadius(radius, "SphereCast")) return std::nullopt;
    Vector3 dir;
    // The negated comparison refuses a NaN distance too.
    if (!(maxDistance > 0) || !UnitDirection(direction, dir)) return std::nullopt;
    const float reach = Reach(*broadphase_, origin, maxDistance);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + dir * reach));
    NearestSweep query({mask, triggers});
    world_->convexSweepTest(&sphere, from, to, query);
    if (!query.hit) return std::nullopt;
    // dir has unit length, so this is how far the sphere's centre travelled, not the distance to
    // the point: a fraction of 0.25 with a reach of 20 gives 5.
    return MakeHit(*query.hit, ToEngine(query.point), ToEngine(query.normal), query.m_closestHitFraction * reach);
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   bool triggers) const {
    if (!ValidRadius(radius, "OverlapSphere")) return {};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    // The probe keeps only a pointer to the shape, so the sphere must live as long as the query
    // runs.
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    Overlaps query({mask, triggers}, probe);
    world_->contactTest(&probe, query);
    return std::move(query.found);
}

}  // namespace engine::physics_detail
