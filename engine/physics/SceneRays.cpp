// Ray casts of the PhysicsScene. The broadphase finds the candidates; boxes
// and spheres, most of any scene, are met exactly by formula, and the rest
// (capsules, meshes) by Bullet's own test, whose GJK iterations cost ten
// times as much. A ray that starts inside a box or sphere does not meet it.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/QuerySupport.h"

namespace engine::physics_detail {
namespace {

// Where a unit ray first enters a shape: the distance and the surface normal.
struct Entry {
    float distance;
    btVector3 normal;
};

// Slab test in the box's own frame: on each axis the ray is between the two faces from t0 to t1,
// so it is in the box from the latest t0 to the earliest t1. With half extents of 1, a ray from
// (-5, 0, 0) along +x has t0 = 4 and t1 = 6 on x, while y and z are skipped as parallel; it enters
// at distance 4 with normal (-1, 0, 0).
bool EnterBox(const btVector3& from, const btVector3& dir, float reach, const btTransform& frame, const btVector3& half,
              Entry& entry) {
    const btTransform inverse = frame.inverse();
    const btVector3 o = inverse(from);
    const btVector3 d = inverse.getBasis() * dir;
    float near = -BT_LARGE_FLOAT, far = BT_LARGE_FLOAT;
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(o[i]) > half[i]) return false;  // parallel to the slab and outside it
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i];
        float t1 = (half[i] - o[i]) / d[i];
        const float faceSide = t0 < t1 ? -1.0f : 1.0f;  // the face entered: the low one when moving up
        if (t0 > t1) std::swap(t0, t1);
        // Strictly greater, so a ray that meets an edge or corner takes the normal of the first
        // axis with that distance.
        if (t0 > near) {
            near = t0;
            axis = i;
            side = faceSide;
        }
        far = std::min(far, t1);
        // The ray leaves one slab before it enters another, so it passes the box by.
        if (near > far) return false;
    }
    if (axis < 0 || near < 0 || near > reach) return false;  // inside, behind or beyond
    btVector3 local(0, 0, 0);
    local[axis] = side;
    entry = {near, frame.getBasis() * local};
    return true;
}

// Solves t * t + 2 * b * t + c = 0, which holds for a dir of unit length, and takes the smaller
// root, the way in. For radius 1 at the origin and a ray from (-5, 0, 0) along +x, b = -5 and c =
// 24, so the discriminant is 1 and t = 5 - 1 = 4.
bool EnterSphere(const btVector3& from, const btVector3& dir, float reach, const btVector3& centre, float radius,
                 Entry& entry) {
    const btVector3 oc = from - centre;
    const float b = oc.dot(dir);
    const float c = oc.length2() - radius * radius;
    if (c < 0) return false;  // inside
    const float discriminant = b * b - c;
    if (discriminant < 0) return false;
    const float t = -b - std::sqrt(discriminant);
    // For a start exactly on the surface c is 0: heading inward gives t = 0 and a hit, heading
    // outward gives t = -2 * b, below 0, and a miss.
    if (t < 0 || t > reach) return false;
    // The lower bound keeps a sphere of radius 0 from dividing by zero.
    entry = {t, (from + dir * t - centre) / std::max(radius, 1e-9f)};
    return true;
}

// Bullet's ray test, for the shapes without a formula here.
bool EnterOther(const btVector3& from, const btVector3& dir, float reach, const btCollisionObject& object,
                const btCollisionShape& shape, const btTransform& frame, Entry& entry) {
    struct Nearest final : btCollisionWorld::RayResultCallback {
        // Its default convex test stops about a centimetre short; the GJK one is exact.
        Nearest() { m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            if (r.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = r.m_hitFraction;
                // hasHit() looks at this member, so without it every hit would be lost.
                m_collisionObject = r.m_collisionObject;
                normal = r.m_hitNormalLocal;
                local = !normalInWorldSpace;
            }
            return m_closestHitFraction;
        }
        btVector3 normal{0, 0, 0};
        bool local = false;
    } nearest;
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), from + dir * reach);
    btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(&object), &shape, frame, nearest);
    if (!nearest.hasHit()) return false;
    entry = {nearest.m_closestHitFraction * reach, nearest.local ? frame.getBasis() * nearest.normal : nearest.normal};
    return true;
}

// Walks the broadphase's candidates along a ray and reports each collider
// part it meets.
class RayWalk : public btBroadphaseRayCallback {
public:
    // The broadphase reads the inverse direction, the signs and m_lambda_max to test bounding
    // boxes along the ray, so they must be set before Run. A direction of (0, 0, -1) gives the
    // inverse (BT_LARGE_FLOAT, BT_LARGE_FLOAT, -1) and the signs 0, 0, 1. The length is reach
    // itself because the direction is a unit vector.
    RayWalk(const Vector3& origin, const Vector3& unitDirection, float reach, QueryFilter filter)
        : from_(ToBullet(origin)), dir_(ToBullet(unitDirection)), reach_(reach), filter_(filter) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir_[i] == 0 ? BT_LARGE_FLOAT : 1 / dir_[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = reach;
    }

    void Run(btBroadphaseInterface& broadphase) { broadphase.rayTest(from_, from_ + dir_ * reach_, *this); }

    // The broadphase calls this for objects whose bounds the ray may cross, in no order of
    // distance, so it never asks to stop; Found decides which hits count.
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object || !filter_.Admits(*object)) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                Test(*object, *compound->getChildShape(i),
                     object->getWorldTransform() * compound->getChildTransform(i));
        } else {
            Test(*object, *shape, object->getWorldTransform());
        }
        return true;
    }

protected:
    virtual void Found(const ColliderRecord& collider, const Entry& entry) = 0;

private:
    void Test(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& frame) {
        // Each shape, a compound's child included, must carry its ColliderRecord as user pointer;
        // this is how a hit finds its collider.
        const auto* collider = static_cast<const ColliderRecord*>(shape.getUserPointer());
        if (!filter_.Admits(collider)) return;
        Entry entry;
        bool met = false;
        switch (shape.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                // Bullet stores a box's half extents less the collision margin; this call adds the
                // margin back to give the full size.
                met = EnterBox(from_, dir_, reach_, frame,
                               static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), entry);
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                met = EnterSphere(from_, dir_, reach_, frame.getOrigin(),
                                  static_cast<const btSphereShape&>(shape).getRadius(), entry);
                break;
            default:
                met = EnterOther(from_, dir_, reach_, object, shape, frame, entry);
                break;
        }
        if (met) Found(*collider, entry);
    }

    btVector3 from_, dir_;
    float reach_;
    QueryFilter filter_;
};

struct NearestRay final : RayWalk {
    using RayWalk::RayWalk;
    void Found(const ColliderRecord& collider, const Entry& entry) override {
        // Checking hit lets the first part in, since best starts at distance 0 and would turn away
        // everything. On a tie the earlier one stays.
        if (hit && entry.distance >= best.distance) return;
        hit = &collider;
        best = entry;
    }
    const ColliderRecord* hit = nullptr;
    Entry best{0, btVector3(0, 0, 0)};
};

struct EveryRay final : RayWalk {
    using RayWalk::RayWalk;
    struct Met {
        const ColliderRecord* collider;
        Entry entry;
    };
    void Found(const ColliderRecord& collider, const Entry& entry) override {
        // A body's parts are tested one by one, so a collider is met once.
        met.push_back({&collider, entry});
    }
    std::vector<Met> met;
};

}  // namespace

std::optional<RaycastHit> PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                LayerMask mask, bool triggers) const {
    Vector3 dir;
    if (!(maxDistance > 0) || !UnitDirection(direction, dir)) return std::nullopt;
    // The walk needs the unit vector from UnitDirection, not direction as given: its formulas and
    // distances rest on a length of 1.
    NearestRay walk(origin, dir, Reach(*broadphase_, origin, maxDistance), {mask, triggers});
    walk.Run(*broadphase_);
    if (!walk.hit) return std::nullopt;
    return MakeHit(*walk.hit, origin + dir * walk.best.distance, ToEngine(walk.best.normal), walk.best.distance);
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask mask, bool triggers) const {
    Vector3 dir;
    if (!(maxDistance > 0) || !UnitDirection(direction, dir)) return {};
    EveryRay walk(origin, dir, Reach(*broadphase_, origin, maxDistance), {mask, triggers});
    walk.Run(*broadphase_);
    std::vector<RaycastHit> hits;
    hits.reserve(walk.met.size());
    for (const EveryRay::Met& m : walk.met)
        hits.push_back(
            MakeHit(*m.collider, origin + dir * m.entry.distance, ToEngine(m.entry.normal), m.entry.distance));
    // Hits arrive in the broadphase's order, so they are put nearest first here; std::sort leaves
    // equal distances in no set order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine::physics_detail
