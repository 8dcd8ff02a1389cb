/*
 * Decides which pairs of simulated objects Bullet may test, and turns an object or compound child
 * back into its collider record. Describe reduces either kind of object to an owner, flags and
 * layer masks, and the broadphase filter compares two such descriptions. Pairs that pass may still
 * involve compound bodies, whose children the child callback then checks layer against layer. Both
 * steps read records through Bullet's user pointers, so a record must live as long as its object
 * is in the world.
 */
#include "engine/physics/ObjectFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsScene.h"

namespace engine::physics_detail {
namespace {

const ColliderRecord* RecordOf(const btCollisionShape* shape) {
    return shape ? static_cast<const ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

// A shape without a record is let through, since the broadphase has already accepted the pair.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderRecord* ra = RecordOf(a);
    const ColliderRecord* rb = RecordOf(b);
    if (!ra || !rb) return true;
    return ra->scene->layers().Collides(ra->layer, rb->layer);
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!o0 || !o1) return false;
        const ObjectFilter a = Describe(*o0);
        const ObjectFilter b = Describe(*o1);
        if (a.owner == b.owner) return false;  // static with static, or parts of one body
        // A body's masks are unions over its solid colliders, so this is a coarse test: a body
        // with layers 1 and 2 passes even if only layer 2 may touch the other object.
        if ((a.layers & b.collidesWith) == 0) return false;
        // Triggers are decided before the motion test, so a trigger on a kinematic body still
        // pairs with static colliders.
        if (a.trigger || b.trigger) return true;
        return a.dynamic || b.dynamic;
    }
};

}  // namespace

ObjectFilter Describe(const btCollisionObject& object) {
    ObjectFilter f;
    switch (object.getUserIndex()) {
        case kColliderObject: {
            const auto* c = static_cast<const ColliderRecord*>(object.getUserPointer());
            f.owner = c->owner;
            f.trigger = c->trigger;
            // A static collider has no owner and so is not dynamic; a trigger under a body follows
            // its body's kind.
            f.dynamic = c->owner && !c->owner->kinematic;
            f.layers = LayerBit(c->layer);
            f.collidesWith = c->scene->layers().row(c->layer);
            break;
        }
        case kBodyObject: {
            const auto* b = static_cast<const BodyRecord*>(object.getUserPointer());
            f.owner = b;
            f.dynamic = !b->kinematic;
            f.layers = b->layers;
            f.collidesWith = b->collidesWith;
            break;
        }
        default:
            break;
    }
    return f;
}

const ColliderRecord* ColliderAt(const btCollisionObject& object, int childIndex) {
    switch (object.getUserIndex()) {
        case kColliderObject:
            return static_cast<const ColliderRecord*>(object.getUserPointer());
        case kBodyObject: {
            const btCollisionShape* shape = object.getCollisionShape();
            if (!shape->isCompound()) return RecordOf(shape);  // a body of one collider
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
            return RecordOf(compound->getChildShape(childIndex));
        }
        default:
            return nullptr;
    }
}

std::unique_ptr<btOverlapFilterCallback> MakePairFilter() {
    return std::make_unique<PairFilter>();
}

void InstallChildShapeFilter() {
    // Each PhysicsScene constructor runs this; repeating it stores the same two pointers.
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
}

}  // namespace engine::physics_detail
