#pragma once
// A test world with one fixed step per frame, builders for the usual bodies
// and colliders, and a behaviour that records the contact callbacks it gets.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace physics_test {

using engine::Vector3;

// Runs of equal lines folded: "TriggerEnter:a TriggerStay:a x3 TriggerExit:a".
std::string Summarize(const std::vector<std::string>& lines);

// Lines "<Callback>:<other object>" in the order received.
class ContactLog : public engine::Behaviour {
    PATROL_OBJECT(ContactLog, engine::Behaviour);

    std::vector<std::string> lines;
    std::vector<engine::Collision> collisions;  // copies, in the order received
    // Runs inside each callback, after the line is written.
    std::function<void(ContactLog&, engine::Collider& other)> react;

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c); }

    std::string Summary() const { return Summarize(lines); }
    int Count(const std::string& line) const;

private:
    void Note(const char* callback, engine::Collider& other);
    void Note(const char* callback, const engine::Collision& c);
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture();

    engine::World& world() { return tw.world(); }
    engine::PhysicsWorld& physics() { return engine::PhysicsWorld::Of(tw.world()); }
    // Frames of 0.02 s: each runs exactly one fixed step.
    void Steps(int count) { tw.Step(count); }

    engine::GameObject& Object(const std::string& name, const Vector3& position, int layer = 0);
    engine::BoxCollider& Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1),
                             bool trigger = false, int layer = 0);
    engine::SphereCollider& Sphere(const std::string& name, const Vector3& position, float radius = 0.5f,
                                   bool trigger = false, int layer = 0);
    // A 40 x 1 x 40 static box whose top is at y = 0.
    engine::BoxCollider& Ground(int layer = 0);
    engine::Rigidbody& Body(engine::Component& on, bool kinematic = false, bool gravity = true);
    ContactLog& Log(engine::Component& on);

    testing_support::TestWorld tw;
};

}  // namespace physics_test
