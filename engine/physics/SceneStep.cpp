// The fixed step of the PhysicsScene: push what the game moved, advance the
// simulation once, apply drag, write poses back, report contacts.

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectFilter.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

void PhysicsScene::Step(float dt) {
    SyncTransforms();
    ForgetTriggerContacts();
    // One step of exactly dt: no substeps, no interpolation.
    world_->stepSimulation(dt, 0, dt);
    for (size_t i = 0; i < bodies_.size(); ++i) FinishBody(*bodies_[i], dt);
    GatherContacts();
    reporter_.EndStep();
}

void PhysicsScene::SyncTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderRecord& c = *colliders_[i];
        SyncLayer(c);
        if (!c.owner) SyncStatic(c);
    }
}

void PhysicsScene::SyncBody(BodyRecord& b) {
    const Transform& t = b.component->transform();
    bool rebuild = false;
    bool placed = false;
    if (t.version() != b.transformVersion) {
        b.transformVersion = t.version();
        if (t.lossyScale() != b.scale) {
            rebuild = true;
        } else if (const Pose now{t.position(), t.rotation()}; now != b.written) {
            b.written = now;
            b.SetOriginPose(now, true);
            b.body->activate(true);
            world_->updateSingleAabb(b.body.get());
            placed = true;
        }
    }
    if (!rebuild && (b.movePosition || b.moveRotation)) {  // after a rebuild, at the next step
        Pose target = b.OriginPose();
        if (b.movePosition) target.position = *b.movePosition;
        if (b.moveRotation) target.rotation = glm::normalize(*b.moveRotation);
        b.movePosition.reset();
        b.moveRotation.reset();
        b.SetOriginPose(target, !b.kinematic);
        b.body->activate(true);
        b.moving = b.kinematic;
        placed = true;
    }

    bool strayed = false;
    for (ColliderRecord* c : b.colliders) {
        const Transform& ct = c->collider->transform();
        if (&ct == &t || ct.version() == c->transformVersion) continue;
        c->transformVersion = ct.version();
        Pose pose;
        Vector3 scale;
        if (!RelativePose(*c, b, pose, scale))
            strayed = true;
        else if (pose != c->pose || scale != c->scale)
            rebuild = true;
    }
    if (strayed) {
        // Reparented out from under the body: each finds its new owner.
        std::vector<ColliderRecord*> gone;
        for (ColliderRecord* c : b.colliders) {
            Pose pose;
            Vector3 scale;
            if (!RelativePose(*c, b, pose, scale)) gone.push_back(c);
        }
        for (ColliderRecord* c : gone) {
            Detach(*c);
            Attach(*c, FindOwner(c->collider->transform()));
        }
        rebuild = false;  // Detach rebuilt the body
    }
    if (rebuild)
        RebuildBody(b);
    else if (placed)
        for (ColliderRecord* c : b.colliders) PlaceStandalone(*c, Compose(b.OriginPose(), c->pose));
    if (!b.kinematic) b.velocityBeforeStep = ToEngine(b.body->getLinearVelocity());
}

void PhysicsScene::SyncStatic(ColliderRecord& c) {
    const Transform& t = c.collider->transform();
    if (t.version() == c.transformVersion) return;
    c.transformVersion = t.version();
    if (BodyRecord* owner = FindOwner(t)) {  // moved under a body
        RemoveStandalone(c);
        Attach(c, owner);
        return;
    }
    const Pose now{t.position(), t.rotation()};
    if (t.lossyScale() != c.scale) {
        RemoveStandalone(c);
        c.pose = now;
        RefreshShape(c, t.lossyScale());
        AddStandalone(c);
    } else if (now != c.pose) {
        c.pose = now;
        PlaceStandalone(c, now);
    }
}

void PhysicsScene::SyncLayer(ColliderRecord& c) {
    const int layer = c.collider->gameObject().layer();
    if (layer == c.layer) return;
    c.layer = layer;
    if (c.owner && !c.trigger) {
        RebuildBody(*c.owner);  // the body's layer bits change
    } else if (c.object) {
        // Out and back in, for the broadphase to judge its pairs again.
        world_->removeCollisionObject(c.object.get());
        world_->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

void PhysicsScene::FinishBody(BodyRecord& b, float dt) {
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        b.velocityBeforeStep = ToEngine(body.getLinearVelocity());  // Bullet's, from this step's move
        if (!b.moving) return;
        b.moving = false;
    } else {
        if (!body.isActive()) return;
        const Rigidbody& rb = *b.component;
        btVector3 v = body.getLinearVelocity() / (1 + rb.drag() * dt);
        btVector3 w = body.getAngularVelocity() / (1 + rb.angularDrag() * dt);
        const btScalar spin = w.length();
        if (spin > rb.maxAngularVelocity()) w *= rb.maxAngularVelocity() / spin;
        // Frozen axes stay frozen whatever the solver did.
        body.setLinearVelocity(v * body.getLinearFactor());
        body.setAngularVelocity(w * body.getAngularFactor());
    }
    const Pose pose = b.OriginPose();
    if (pose == b.written) return;
    Transform& t = b.component->transform();
    t.SetPositionAndRotation(pose.position, pose.rotation);
    b.written = pose;
    b.transformVersion = t.version();
    for (ColliderRecord* c : b.colliders) PlaceStandalone(*c, Compose(pose, c->pose));
}

void PhysicsScene::ForgetTriggerContacts() {
    // Bullet keeps contact points from step to step and only drops those that
    // separate; nothing pushes a trigger's apart, so a point from the entry
    // would linger, deeper each step, long after the other has passed through.
    // A trigger's pair therefore starts each step empty. Pairs the step will
    // not look at (both sides asleep) keep theirs, and so their overlap.
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold& m = *dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject& a = *m.getBody0();
        const btCollisionObject& b = *m.getBody1();
        if ((a.hasContactResponse() && b.hasContactResponse()) || (!a.isActive() && !b.isActive())) continue;
        m.clearManifold();
    }
}

void PhysicsScene::GatherContacts() {
    reporter_.BeginStep();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& m = *dispatcher_->getManifoldByIndexInternal(i);
        const int points = m.getNumContacts();
        if (points == 0) continue;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& cp = m.getContactPoint(p);
            const ColliderRecord* a = ColliderAt(*m.getBody0(), cp.m_index0);
            const ColliderRecord* b = ColliderAt(*m.getBody1(), cp.m_index1);
            if (!a || !b) continue;
            reporter_.AddPoint(*a, *b, ToEngine(cp.getPositionWorldOnA()), ToEngine(cp.getPositionWorldOnB()),
                               ToEngine(cp.m_normalWorldOnB), cp.getDistance(), cp.getAppliedImpulse());
        }
    }
}

}  // namespace engine::physics_detail
