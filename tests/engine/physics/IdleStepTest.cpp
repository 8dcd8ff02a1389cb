// A physics step where nothing changes allocates nothing, touching pairs and
// their Stay callbacks included.

#include "PhysicsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsScene.h"
#include "support/AllocationCount.h"

namespace physics_test {
namespace {

// Counts without allocating, unlike ContactLog.
class StayCounter : public engine::Behaviour {
    PATROL_OBJECT(StayCounter, engine::Behaviour);
    int stays = 0;
    void OnCollisionStay(const engine::Collision& c) override { stays += c.contacts.empty() ? 0 : 1; }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
};
PATROL_REFLECT(StayCounter) {}

class IdleStep : public PhysicsFixture {};

TEST_F(IdleStep, AllocatesNothingOnceTheSceneHasSettled) {
    Ground();
    Box("zone", {0, 1, 0}, {6, 2, 6}, true);
    std::vector<StayCounter*> counters;
    for (int i = 0; i < 6; ++i) {
        engine::BoxCollider& crate = Box("crate", {i * 1.5f - 4, 0.5f, 0});
        Body(crate);
        counters.push_back(crate.gameObject().AddComponent<StayCounter>());
    }
    engine::SphereCollider& spinner = Sphere("spinner", {0, 3, 5});
    Body(spinner, false, false).SetAngularVelocity({0, 3, 0});  // awake, moving, touching nothing
    Steps(300);                                                 // settle and let every buffer reach its size
    ASSERT_GT(physics().scene().touchingPairs(), 6u);

    ASSERT_TRUE(counters[2]->GetComponent<engine::Rigidbody>()->IsSleeping()) << "asleep, it still touches both";
    const int staysBefore = counters[2]->stays;
    const uint64_t before = testing_support::AllocationCount();
    Steps(50);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_EQ(counters[2]->stays - staysBefore, 100) << "ground and zone, every step";
}

}  // namespace
}  // namespace physics_test
