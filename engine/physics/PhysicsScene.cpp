/*
 * Sets up the Bullet world and keeps a record for each registered collider and rigid body.
 * Registering a collider looks up the nearest registered body above it: with one, the collider
 * joins that body and RebuildBody runs; without one, it becomes a static object of its own. Adding
 * or removing a body hands colliders over between owners. The two lists here own the records,
 * while components, shapes and Bullet objects hold plain pointers to them, so removal has to cut
 * those links before a record dies.
 */
#include "engine/physics/PhysicsScene.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectFilter.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {
namespace {

// Removes `item` from a list that keeps each item's index; returns it so the
// caller decides when it dies.
template <class T>
std::unique_ptr<T> SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    // The last item fills the gap, so order is not kept: removing index 1 of four moves item 3 to
    // slot 1 and sets its index to 1. For the last item the move is skipped, as list.back() would
    // be the slot just emptied and setting its index would go through null.
    const size_t i = item.index;
    std::unique_ptr<T> removed = std::move(list[i]);
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
    return removed;
}

}  // namespace

PhysicsScene::PhysicsScene() {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world keeps plain pointers to the parts made above; they are declared before world_ in
    // the class, so they are destroyed after it.
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBullet(gravity_));
    world_->getSolverInfo().m_numIterations = kDefaultSolverIterations;
    filter_ = MakePairFilter();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders sleep and are refreshed by hand when moved.
    world_->setForceUpdateAllAabbs(false);
    InstallChildShapeFilter();
}

// The record lists are declared after world_ and die first, so the world must let go of their
// objects here.
PhysicsScene::~PhysicsScene() {
    // Components are gone by now (the world destroys its objects before its
    // systems); only the simulation's own objects are left to take out.
    for (auto& b : bodies_)
        if (b->inWorld) world_->removeRigidBody(b->body.get());
    for (auto& c : colliders_)
        if (c->object) world_->removeCollisionObject(c->object.get());
}

// --- Colliders -------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider& collider) {
    if (collider.record_) return;
    auto owned = std::make_unique<ColliderRecord>(*this, collider, nextColliderId_++);
    ColliderRecord& record = *owned;
    record.layer = collider.gameObject().layer();
    record.trigger = collider.isTrigger();
    record.index = colliders_.size();
    colliders_.push_back(std::move(owned));
    collider.record_ = &record;
    Attach(record, FindOwner(collider.transform()));
}

void PhysicsScene::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    const uint64_t id = record->id;
    Detach(*record);
    EraseCollider(*record);
    reporter_.ColliderRemoved(id);  // last: the handlers may change anything
}

void PhysicsScene::ColliderChanged(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    record->trigger = collider.isTrigger();
    record->shapeDirty = true;
    if (record->owner) {
        RebuildBody(*record->owner);
        return;
    }
    // Taken out and added again because the collision flags and the pair filter's verdict are
    // settled when an object enters the world; the old shape must also be out of use before
    // RefreshShape frees it.
    RemoveStandalone(*record);
    RefreshShape(*record, record->scale);
    AddStandalone(*record);
}

// The search starts at the object itself and goes up, so the nearest body wins. A Rigidbody
// without a record is not registered and is passed over.
BodyRecord* PhysicsScene::FindOwner(const Transform& from) const {
    for (const Transform* t = &from; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->record_) return rb->record_;
    return nullptr;
}

void PhysicsScene::Attach(ColliderRecord& c, BodyRecord* owner) {
    c.owner = owner;
    if (owner) {
        owner->colliders.push_back(&c);
        RebuildBody(*owner);
        return;
    }
    const Transform& t = c.collider->transform();
    c.transformVersion = t.version();
    c.pose = {t.position(), t.rotation()};
    if (!c.shape || c.shapeDirty || t.lossyScale() != c.scale) RefreshShape(c, t.lossyScale());
    AddStandalone(c);
}

void PhysicsScene::Detach(ColliderRecord& c) {
    RemoveStandalone(c);
    if (BodyRecord* owner = c.owner) {
        std::erase(owner->colliders, &c);
        c.owner = nullptr;
        RebuildBody(*owner);
    }
}

// The record returned by SwapRemove is not kept, so it is destroyed here and the reference dangles
// afterwards.
void PhysicsScene::EraseCollider(ColliderRecord& record) {
    record.collider->record_ = nullptr;
    SwapRemove(colliders_, record);
}

bool PhysicsScene::RefreshShape(ColliderRecord& c, const Vector3& scale) {
    c.scale = scale;
    c.shapeDirty = false;
    c.shape = BuildShape(c.collider->geometry(), scale);
    // Scale and dirty flag are already updated when the build yields nothing; the collider then
    // stays registered without an object, as AddStandalone skips a null shape.
    if (!c.shape) return false;
    // Lets the compound child filter find the collider's layer.
    c.shape->shape->setUserPointer(&c);
    return true;
}

void PhysicsScene::AddStandalone(ColliderRecord& c) {
    if (!c.shape || c.object) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape->shape.get());
    object->setUserPointer(&c);
    object->setUserIndex(kColliderObject);
    object->setFriction(kDefaultFriction);
    // A body's trigger is kinematic to Bullet because its pose is set from the body, not by the
    // solver.
    int flags = c.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // A static object sleeps so Bullet skips its bounds each step; a body's
    // trigger moves with the body and stays awake.
    object->forceActivationState(c.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.object = std::move(object);
    // Placed before it is added, so it enters the broadphase with its final bounds;
    // PlaceStandalone skips the bounds update while there is no handle.
    PlaceStandalone(c, c.owner ? Compose(c.owner->OriginPose(), c.pose) : c.pose);
    world_->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsScene::RemoveStandalone(ColliderRecord& c) {
    if (!c.object) return;
    world_->removeCollisionObject(c.object.get());
    c.object.reset();
}

void PhysicsScene::PlaceStandalone(ColliderRecord& c, const Pose& objectPose) {
    if (!c.object) return;
    const btTransform frame = ToBullet(Compose(objectPose, c.ShapeOffset()));
    c.object->setWorldTransform(frame);
    c.object->setInterpolationWorldTransform(frame);
    if (c.object->getBroadphaseHandle()) world_->updateSingleAabb(c.object.get());
}

// --- Bodies ----------------------------------------------------------------------

void PhysicsScene::AddBody(Rigidbody& rb) {
    if (rb.record_) return;
    auto owned = std::make_unique<BodyRecord>(*this, rb);
    BodyRecord& body = *owned;
    body.index = bodies_.size();
    bodies_.push_back(std::move(owned));
    rb.record_ = &body;

    std::vector<BodyRecord*> formerOwners;
    Adopt(body, rb.transform(), formerOwners);
    // A body that loses three colliders is listed three times; after sorting and unique it is
    // rebuilt once.
    std::sort(formerOwners.begin(), formerOwners.end());
    formerOwners.erase(std::unique(formerOwners.begin(), formerOwners.end()), formerOwners.end());
    // The former owners let go first: a collider's shape may be rebuilt for its new body.
    for (BodyRecord* former : formerOwners) RebuildBody(*former);
    RebuildBody(body);
    if (!body.kinematic) {
        // The velocity kept by the component is masked by the factors: 3 m/s along x with a linear
        // factor of 0 there becomes 0.
        body.body->setLinearVelocity(ToBullet(rb.velocity_) * body.body->getLinearFactor());
        body.body->setAngularVelocity(ToBullet(rb.angularVelocity_) * body.body->getAngularFactor());
    }
}

void PhysicsScene::Adopt(BodyRecord& body, const Transform& at, std::vector<BodyRecord*>& formerOwners) {
    for (const auto& component : at.gameObject().components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->record_) continue;
        ColliderRecord& c = *collider->record_;
        if (c.owner == &body) continue;
        RemoveStandalone(c);
        if (c.owner) {
            std::erase(c.owner->colliders, &c);
            formerOwners.push_back(c.owner);
        }
        c.owner = &body;
        body.colliders.push_back(&c);
    }
    // A child with a body of its own keeps its colliders.
    auto simulated = [](const GameObject& go) {
        for (const auto& c : go.components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->record_) return true;
        return false;
    };
    // The walk stops at such a child, so everything below it is left alone as well.
    for (const Transform* child : at.children())
        if (!simulated(child->gameObject())) Adopt(body, *child, formerOwners);
}

void PhysicsScene::RemoveBody(Rigidbody& rb) {
    BodyRecord* record = rb.record_;
    if (!record) return;
    // Saved so that AddBody can restore the motion if the component is registered again.
    rb.velocity_ = ToEngine(record->body->getLinearVelocity());
    rb.angularVelocity_ = ToEngine(record->body->getAngularVelocity());
    RemoveBodyFromWorld(*record);
    // Cleared before the orphans are attached, or FindOwner could hand them back to the body being
    // removed.
    rb.record_ = nullptr;
    std::vector<ColliderRecord*> orphans = std::move(record->colliders);
    const std::unique_ptr<BodyRecord> removed = SwapRemove(bodies_, *record);

    std::vector<uint64_t> ended;
    for (ColliderRecord* c : orphans) c->owner = nullptr;
    for (ColliderRecord* c : orphans) {
        if (c->collider->isActiveAndEnabled()) {
            Attach(*c, FindOwner(c->collider->transform()));
        } else {
            // Going down with the body (same object, or being destroyed).
            ended.push_back(c->id);
            EraseCollider(*c);
        }
    }
    // Reported after the loop, by id, since the records are gone and handlers may register or
    // remove things.
    for (uint64_t id : ended) reporter_.ColliderRemoved(id);
}

void PhysicsScene::BodyChanged(Rigidbody& rb, BodyChange change) {
    BodyRecord* b = rb.record_;
    if (!b) return;
    switch (change) {
        case BodyChange::Mass:
            if (!b->kinematic) ApplyMassProperties(*b);
            break;
        case BodyChange::Kinematic:
            // Without this check, setting the same value again would stop a moving body.
            if (rb.isKinematic() == b->kinematic) break;
            b->body->setLinearVelocity(btVector3(0, 0, 0));
            b->body->setAngularVelocity(btVector3(0, 0, 0));
            RebuildBody(*b);
            break;
        case BodyChange::Constraints:
            ApplyConstraints(*b);
            break;
        case BodyChange::Gravity:
            ApplyGravity(*b);
            break;
        case BodyChange::CenterOfMass:
            // The body's frame sits at the centre of mass, so moving it shifts where the child
            // shapes sit in the compound.
            RebuildBody(*b);
            break;
    }
}

void PhysicsScene::RemoveBodyFromWorld(BodyRecord& b) {
    if (b.inWorld) {
        world_->removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    // Solid colliders have no object of their own, so this takes out just the body's triggers.
    for (ColliderRecord* c : b.colliders) RemoveStandalone(*c);
}

// --- Settings --------------------------------------------------------------------

void PhysicsScene::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    for (auto& b : bodies_) {
        // Bodies carry BT_DISABLE_WORLD_GRAVITY, so the world's setting does not reach them and
        // each is updated here.
        ApplyGravity(*b);
        // A sleeping body would otherwise stay at rest under the new gravity.
        b->body->activate(true);
    }
}

int PhysicsScene::solverIterations() const {
    return world_->getSolverInfo().m_numIterations;
}

void PhysicsScene::SetSolverIterations(int iterations) {
    world_->getSolverInfo().m_numIterations = iterations;
}

void PhysicsScene::SetLayerCollision(int a, int b, bool collide) {
    // An unchanged setting returns early, since a refresh rebuilds every body.
    if (layers_.Collides(a, b) == collide) return;
    layers_.Set(a, b, collide);
    RefreshFilters();
}

void PhysicsScene::RefreshFilters() {
    // The broadphase judged its pairs with the old matrix: every object goes
    // out and back in to be judged again.
    for (auto& b : bodies_) RebuildBody(*b);
    for (auto& c : colliders_) {
        if (c->owner || !c->object) continue;
        world_->removeCollisionObject(c->object.get());
        world_->addCollisionObject(c->object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

}  // namespace engine::physics_detail
