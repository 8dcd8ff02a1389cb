// Building a body's simulated shape and mass from its colliders: the
// compound of its solid parts, the centre of mass, the inertia, and the
// settings of its Rigidbody.

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsText.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {
namespace {

// Lower limit for each axis of the inertia at unit mass. Bullet takes an inertia of 0 to mean that
// the axis cannot turn at all, which a very thin or tiny shape would otherwise run into.
constexpr float kMinInertia = 1e-6f;

bool IsMesh(const ColliderRecord& c) {
    return c.collider->geometry().kind == ColliderGeometry::Kind::Mesh;
}

glm::mat3 Diagonal(const btVector3& v) {
    return glm::mat3(glm::vec3(v.x(), 0, 0), glm::vec3(0, v.y(), 0), glm::vec3(0, 0, v.z()));
}

}  // namespace

// Gives the collider's pose in the body's axes by climbing from its object to the body's. Returns
// false when the climb passes the root without meeting the body; `scale` is set by then, but
// `pose` is still the default one.
bool PhysicsScene::RelativePose(const ColliderRecord& c, const BodyRecord& b, Pose& pose, Vector3& scale) const {
    const Transform& bodyTransform = b.component->transform();
    const Transform* t = &c.collider->transform();
    scale = t->lossyScale();
    pose = {};
    if (t == &bodyTransform) return true;
    // From local values down the chain, so an unchanged child gives the very
    // same numbers however the body moves.
    Matrix4 chain(1);
    Quaternion rotation(1, 0, 0, 0);
    for (; t != &bodyTransform; t = t->parent()) {
        if (!t) return false;
        const Matrix4 local = glm::translate(Matrix4(1), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                              glm::scale(Matrix4(1), t->localScale());
        // Each parent goes on the left, so its scale and rotation act on the child's offset. A
        // child at (1, 0, 0) under a parent at (0, 2, 0) with scale 3 ends at (3, 2, 0).
        chain = local * chain;
        // Gathered apart from the matrix, whose axes also carry scale and so are not a plain
        // rotation.
        rotation = t->localRotation() * rotation;
    }
    // The loop stops before the body's own Transform, yet its scale still stretches the offsets
    // and is applied here: with a body scale of 2, (3, 2, 0) becomes (6, 4, 0).
    pose = {bodyTransform.lossyScale() * Vector3(chain[3]), rotation};
    return true;
}

// Takes the body out of the world, builds its shape, mass and pose anew from the current
// colliders, and puts it back. The centre of mass must be known before the parts are placed, as
// they are stored relative to it.
void PhysicsScene::RebuildBody(BodyRecord& b) {
    RemoveBodyFromWorld(b);
    const Rigidbody& rb = *b.component;
    const Transform& t = rb.transform();
    b.scale = t.lossyScale();
    b.transformVersion = t.version();
    b.written = {t.position(), t.rotation()};

    std::vector<ColliderRecord*> solids;
    float totalVolume = 0;
    for (ColliderRecord* c : b.colliders) {
        Vector3 scale;
        c->layer = c->collider->gameObject().layer();
        RelativePose(*c, b, c->pose, scale);
        c->transformVersion = c->collider->transform().version();
        // A shape is built for one scale, so it is refreshed only when missing, marked dirty or
        // made for another scale.
        if (!c->shape || c->shapeDirty || scale != c->scale) RefreshShape(*c, scale);
        if (IsMesh(*c)) {
            // The flag keeps the error from being logged again at each rebuild.
            if (!c->refusedMesh)
                LogComponentError(*c->collider, "a concave mesh cannot be part of the rigid body on '" + rb.name() +
                                                    "'; it is left out");
            c->refusedMesh = true;
            continue;
        }
        // Triggers give the body neither mass nor contacts; they are added on their own at the
        // end.
        if (!c->shape || c->trigger) continue;
        solids.push_back(c);
        totalVolume += c->shape->volume;
    }

    // Centre of mass: the solids' centres weighted by volume, unless set.
    auto centreOf = [](const ColliderRecord& c) { return Compose(c.pose, c.ShapeOffset()).position; };
    Vector3 com(0);
    if (rb.centerOfMassOverride_) {
        com = *rb.centerOfMassOverride_;
    } else if (!solids.empty()) {
        // Volumes 1 and 3 with centres at x = 0 and x = 4 put the centre at x = 3. When the
        // volumes sum to 0, the solids count equally, which avoids a division by zero.
        for (const ColliderRecord* c : solids)
            com += centreOf(*c) * (totalVolume > 0 ? c->shape->volume / totalVolume : 1.0f / solids.size());
    }
    b.centerOfMass = com;

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
    glm::mat3 inertia(0);
    b.layers = 0;
    b.collidesWith = 0;
    for (const ColliderRecord* c : solids) {
        const Pose child{centreOf(*c) - com, c->pose.rotation};
        compound->addChildShape(ToBullet(child), c->shape->shape.get());
        // The part's mass if the whole body weighed 1 kg. The shares add up to 1, so
        // ApplyMassProperties need only multiply the result by the real mass.
        const float share = totalVolume > 0 ? c->shape->volume / totalVolume : 1.0f / solids.size();
        btVector3 own;
        c->shape->shape->calculateLocalInertia(share, own);
        const glm::mat3 r = glm::mat3_cast(child.rotation);
        const Vector3& d = child.position;
        // Turns the part's inertia into the body's axes and adds the parallel axis term for its
        // distance from the centre of mass. A share of 0.5 at d = (2, 0, 0) adds 0 about x and 2
        // about y and z.
        inertia +=
            r * Diagonal(own) * glm::transpose(r) + share * (glm::dot(d, d) * glm::mat3(1) - glm::outerProduct(d, d));
        b.layers |= LayerBit(c->layer);
        b.collidesWith |= layers_.row(c->layer);
    }
    // Bullet takes one inertia value per axis, so only the diagonal is kept. A body without solids
    // gets 1 on each axis and can still be turned.
    b.unitInertia = solids.empty()
                        ? Vector3(1)
                        : glm::max(Vector3(inertia[0][0], inertia[1][1], inertia[2][2]), Vector3(kMinInertia));
    // A lone collider at the centre of mass needs no compound around it.
    const bool lone = solids.size() == 1 && compound->getChildTransform(0) == btTransform::getIdentity();
    // The body must be given its new shape before the next line, which frees the old compound it
    // may still point to.
    b.body->setCollisionShape(lone ? solids.front()->shape->shape.get() : compound.get());
    b.compound = std::move(compound);

    // Mass and collision flags have to be set before addRigidBody, which uses them to tell static
    // bodies from moving ones.
    ApplyMassProperties(b);
    b.SetOriginPose(b.written, true);
    world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    for (ColliderRecord* c : b.colliders)
        if (c->trigger && !IsMesh(*c)) AddStandalone(*c);
}

void PhysicsScene::ApplyMassProperties(BodyRecord& b) {
    const Rigidbody& rb = *b.component;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic();
    // Zero mass is infinite mass to Bullet, so contacts and forces cannot push the body, and with
    // deactivation disabled it never falls asleep between moves.
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(rb.mass(), ToBullet(b.unitInertia * rb.mass()));
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // activate() cannot leave DISABLE_DEACTIVATION, so a body that was kinematic has to be
        // forced out of it or it would never sleep again.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    ApplyConstraints(b);
    ApplyGravity(b);
}

void PhysicsScene::ApplyConstraints(BodyRecord& b) {
    const RigidbodyConstraints set = b.component->constraints();
    auto free = [set](RigidbodyConstraints flag) { return HasConstraint(set, flag) ? 0.0f : 1.0f; };
    const btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                           free(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                            free(RigidbodyConstraints::FreezeRotationZ));
    btRigidBody& body = *b.body;
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    // The factors stop new pushes along frozen axes but leave existing motion alone, so that is
    // removed here.
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
}

void PhysicsScene::ApplyGravity(BodyRecord& b) {
    // Reads b.kinematic, which ApplyMassProperties sets beforehand. Bullet also turns this
    // acceleration into a force with the body's current mass, so the mass has to be in place
    // first.
    const bool falls = b.component->useGravity() && !b.kinematic;
    b.body->setGravity(falls ? ToBullet(gravity_) : btVector3(0, 0, 0));
}

}  // namespace engine::physics_detail
