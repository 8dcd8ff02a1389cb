/*
 * Drives a car along the first side of the stunt course and checks by trigger tags and height
 * whether it clears the gap. TriggerLog rides on the car and collects the tags, while
 * DriveAtTheFirstGap builds the world, holds the throttle for a set time and returns a JumpRun.
 * The test calls it twice, with a long run-up at full throttle and a short one at a quarter, and
 * expects opposite outcomes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/maps/GameMaps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {

// The tags of every trigger the car has entered.
class TriggerLog final : public engine::Behaviour {
    PATROL_OBJECT(TriggerLog, engine::Behaviour);
    // Tags are added and never removed, so a trigger the car merely flew through is still known at
    // the end. Entering the same kind twice leaves one entry.
    void OnTriggerEnter(engine::Collider& other) override { tags.insert(other.gameObject().tag()); }
    std::set<std::string> tags;
};
PATROL_REFLECT(TriggerLog) {}

namespace {

using engine::Vector3;

// Holds copies, not pointers, because the world the car lived in is gone when the helper returns.
struct JumpRun {
    std::set<std::string> triggers;
    // Starts far above any real height, so the first frame always replaces it.
    float lowest = 1e9f;
    Vector3 end{0};
};

// The first side of the course runs east from (-140, 12, -90); its gap lies
// 110..122 m along, after a kicker. The car starts `along` metres in.
JumpRun DriveAtTheFirstGap(float along, float gas, double seconds) {
    testing_support::TestWorld tw;
    const content::maps::MapInfo info = content::maps::BuildMap(tw.world(), content::maps::MapId::Stunt);
    TriggerLog* log = nullptr;
    // The start is 0.6 m above the deck at height 12, and the yaw of 90 turns the car along +x
    // toward the gap.
    auto car = vehicle::BuildCar(tw.world(), "Car", {-140 + along, 12.6f, -90}, engine::math::Euler(Vector3{0, 90, 0}),
                                 {}, [&](vehicle::BuiltCar& c) {
                                     c.controller->externalController = true;
                                     c.controller->engineRunning = true;
                                     // The log is attached during building, so it is on the car
                                     // before the first step. The pointer stays good as long as
                                     // the world, that is until this function returns.
                                     log = c.root->AddComponent<TriggerLog>();
                                 });
    // Half a second without throttle lets the car settle on its suspension before the run.
    tw.StepSeconds(0.5);
    JumpRun run;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        car.controller->SetInputs(gas, 0, 0, 0);
        tw.Step();
        run.lowest = std::min(run.lowest, car.root->transform().position().y);
    }
    run.triggers = log->tags;
    run.end = car.root->transform().position();
    EXPECT_LT(info.fallHeight, 12);
    return run;
}

TEST(StuntCourseTest, AFastCarClearsTheGapAndASlowOneFallsIntoTheFailZone) {
    // Starting 10 m in leaves 100 m of run-up before the gap at 110 m.
    const JumpRun fast = DriveAtTheFirstGap(10, 1, 9);
    EXPECT_TRUE(fast.triggers.contains("Stunt")) << "flew through the gap";
    EXPECT_FALSE(fast.triggers.contains("Fail"));
    // The gap's far edge is at x = -140 + 122 = -18, so a car ending beyond that has crossed it.
    EXPECT_GT(fast.end.x, -140 + 122.0f) << "landed beyond the gap";
    EXPECT_GT(fast.lowest, 10) << "stayed on the deck";

    // From 90 m in there are just 20 m left to the gap, at a quarter of the throttle. The run
    // lasts 12 seconds, so the slow car has time to reach the edge and fall.
    const JumpRun slow = DriveAtTheFirstGap(90, 0.25f, 12);
    EXPECT_TRUE(slow.triggers.contains("Fail"));
    // The deck is at 12, so a height under 5 means the car really dropped and did not just dip
    // over the kicker.
    EXPECT_LT(slow.lowest, 5);
}

}  // namespace
}  // namespace content_test
