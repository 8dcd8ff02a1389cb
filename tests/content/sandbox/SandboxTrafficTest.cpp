/*
 * Runs the "Sandbox" scene on a virtual clock and checks the traffic's flow, the player's starting
 * place, getting out of the car and back in, and the wall at the city's edge. SandboxWorld builds
 * the world, finds the spawner and the player's car, and moves time on by a sixtieth of a second
 * per frame, so minutes of driving need no real waiting. A test must assert ready() before it uses
 * the accessors, which dereference their pointers unchecked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "platform/character/CharacterFigure.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using engine::Vector3;

// The "Sandbox" scene in a world on the virtual clock with the given seed.
class SandboxWorld {
public:
    explicit SandboxWorld(uint32_t seed) {
        auto clock = std::make_unique<engine::VirtualClock>();
        // The plain pointer is taken before ownership moves into the options and on to the world.
        // It is used to advance time for as long as the world lives.
        clock_ = clock.get();
        engine::WorldOptions options;
        options.clock = std::move(clock);
        options.seed = seed;
        world_ = std::make_unique<engine::World>(std::move(options));
        world_->log().SetEcho(nullptr);
        world_->log().SetCapture(true);
        // Scenes are registered first, since the load below asks for one by name.
        content::RegisterScenes(*world_);
        loaded_ = world_->LoadSceneNow("Sandbox");
        spawner_ = world_->FindObjectOfType<traffic::TrafficSpawner>();
        // The scene can hold several vehicle controllers, so the tag picks out the player's. With
        // more than one match, the last wins.
        for (auto* car : world_->FindObjectsOfType<vehicle::VehicleController>())
            if (car->gameObject().tag() == "Player") player_ = car;
    }
    // False when the scene did not load, or when it lacks a spawner or a car tagged "Player".
    bool ready() const { return loaded_ && spawner_ && player_; }
    engine::World& world() { return *world_; }
    traffic::TrafficSpawner& spawner() { return *spawner_; }
    vehicle::VehicleController& player() { return *player_; }
    // Turns the time into whole frames at 60 a second: 5 seconds make 300 frames and 1.0 / 60
    // makes one. Adding 0.5 rounds, so a product just under a whole number does not lose a frame.
    // The callback runs before each frame, so that frame already sees the inputs it sets.
    void Seconds(double seconds, const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            if (eachFrame) eachFrame();
            clock_->Advance(1.0 / 60);
            world_->Frame();
        }
    }
    // Holds the key for one frame and leaves it up for another, so a second press of the same key
    // counts as a new one.
    void Press(engine::KeyCode key) {
        auto& input = engine::InputSystem::Of(*world_);
        input.SetKey(key, true);
        Seconds(1.0 / 60);
        input.SetKey(key, false);
        Seconds(1.0 / 60);
    }

private:
    engine::VirtualClock* clock_ = nullptr;
    std::unique_ptr<engine::World> world_;
    bool loaded_ = false;
    traffic::TrafficSpawner* spawner_ = nullptr;
    vehicle::VehicleController* player_ = nullptr;
};

// Two minutes of every seed in an optimised build; the sanitized build runs
// a few of them, as slow there as all of them here.
std::vector<uint32_t> Seeds() {
#if defined(__SANITIZE_ADDRESS__)
    return {1, 5};
#else
    return {1, 2, 3, 4, 5, 6, 7};
#endif
}

TEST(SandboxTraffic, AfterTwoMinutesMostTrafficCarsAreMoving) {
    for (uint32_t seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SandboxWorld sandbox(seed);
        ASSERT_TRUE(sandbox.ready());
        sandbox.Seconds(115);
        // Positions are keyed by the car object. A car that was not there at this moment has no
        // entry, so it later counts as live but not as moving.
        std::map<const traffic::TrafficCar*, Vector3> before;
        for (const auto& car : sandbox.spawner().cars())
            if (car) before[car.get()] = car->transform().position();
        sandbox.Seconds(5);
        int live = 0, moving = 0;
        for (const auto& car : sandbox.spawner().cars()) {
            if (!car || !car->gameObject().activeSelf()) continue;
            ++live;
            // Moving: it covered some road in the last five seconds (a car put
            // back on the road in them counts as moving, as it is driving on).
            const auto was = before.find(car.get());
            if (was != before.end() && glm::length(car->transform().position() - was->second) > 5) ++moving;
        }
        EXPECT_EQ(live, sandbox.spawner().carCount);
        // At least four in five must move, written in whole numbers: with 10 live cars, 8 moving
        // gives 40 against 40 and passes, while 7 gives 35 and fails.
        EXPECT_GE(moving * 5, live * 4) << moving << " of " << live << " moving";
        // The y part of the up vector is the cosine of the car's tilt, so 0.99 allows about 8
        // degrees.
        EXPECT_GT(sandbox.player().transform().up().y, 0.99f) << "the parked player's car was not knocked about";
    }
}

TEST(SandboxTraffic, ThePlayerStartsInALaneFacingAlongItAndTrafficIsDrawnInVariedCars) {
    SandboxWorld sandbox(1);
    ASSERT_TRUE(sandbox.ready());
    sandbox.Seconds(1);
    const traffic::RoadNetwork& roads = *sandbox.spawner().network;
    const engine::Transform& car = sandbox.player().transform();
    const uint32_t nearest = roads.Nearest(car.position());
    ASSERT_FALSE(roads.lanesFrom(nearest).empty());
    // The lane's direction runs from the nearest road point to the end of the first lane leaving
    // it. Height is dropped so that a slope does not count against the heading.
    Vector3 lane = roads.point(roads.lanesFrom(nearest).front()) - roads.point(nearest);
    lane.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(lane), car.forward()), 0.99f) << "faces along its lane";
    Vector3 off = car.position() - roads.point(nearest);
    // Takes away the part that runs along the lane, leaving the sideways distance. With a lane
    // along x, an offset of (3, 0, 0.2) becomes (0, 0, 0.2), which is 0.2 off the line.
    off -= glm::normalize(lane) * glm::dot(off, glm::normalize(lane));
    off.y = 0;
    EXPECT_LT(glm::length(off), 0.5f) << "on the lane's line";

    // Each entry joins the body material's name with its red value, so two cars alike in both
    // count once.
    std::set<std::string> paints;
    for (const auto& traffic : sandbox.spawner().cars()) {
        const auto renderers = traffic->gameObject().GetComponentsInChildren<engine::MeshRenderer>();
        EXPECT_GE(renderers.size(), 14u) << "body, glass, lamps and four wheels";
        for (const auto* r : renderers)
            if (r->name() == "Body")
                paints.insert(r->sharedMaterial()->name() + std::to_string(r->sharedMaterial()->color().r));
    }
    EXPECT_GE(paints.size(), 6u) << "styles and paints vary";
}

TEST(SandboxTraffic, EGetsOutAndBackInAndTheWalkerIsDrawn) {
    SandboxWorld sandbox(1);
    ASSERT_TRUE(sandbox.ready());
    auto* walker = sandbox.world().FindObjectOfType<character::ThirdPersonCharacter>(true);
    ASSERT_NE(walker, nullptr);
    sandbox.Seconds(1);
    EXPECT_FALSE(walker->gameObject().activeSelf());
    sandbox.Press(engine::KeyCode::E);
    EXPECT_TRUE(walker->gameObject().activeSelf()) << "out of the car";
    EXPECT_NE(walker->gameObject().GetComponentInChildren<character::CharacterFigure>(), nullptr);
    EXPECT_FALSE(walker->gameObject().GetComponentsInChildren<engine::MeshRenderer>().empty());
    // F is tried while the walker is out, so a key wrongly bound to getting in would hide the
    // walker and fail here.
    sandbox.Press(engine::KeyCode::F);
    EXPECT_TRUE(walker->gameObject().activeSelf()) << "F does nothing";
    sandbox.Press(engine::KeyCode::E);
    EXPECT_FALSE(walker->gameObject().activeSelf()) << "back in";
}

TEST(SandboxTraffic, FullThrottleWithNitroEndsAtTheCityWallNotOffTheEdge) {
    SandboxWorld sandbox(1);
    ASSERT_TRUE(sandbox.ready());
    vehicle::VehicleController& car = sandbox.player();
    // The test drives the car itself from here on, through SetInputs in the callback below.
    car.externalController = true;
    sandbox.spawner().carCount = 0;  // a clear road
    float lowest = 0;
    // Throttle and boost are set again before every frame. The lowest height is tracked all the
    // way, so a drop off the ground is noticed even if the car ends up higher again.
    sandbox.Seconds(20, [&] {
        car.SetInputs(1, 0, 0, 0);
        car.boostInput = 2.5f;
        lowest = std::min(lowest, car.transform().position().y);
    });
    EXPECT_GT(lowest, -1) << "drove off the ground";
    // The limit works out at z = -119, which the car must still be short of after 20 seconds of
    // full throttle.
    EXPECT_LT(car.transform().position().z, -220 + 101) << "through the wall";
}

}  // namespace
