// Costs of the physics: one fixed step of a town-sized scene, and ray casts
// against it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

// Counts entries as a game's trigger and damage handlers would, without allocating.
class EntryCounter : public engine::Behaviour {
    PATROL_OBJECT(EntryCounter, engine::Behaviour);
    int entries = 0;
    void OnTriggerEnter(engine::Collider&) override { ++entries; }
    void OnCollisionEnter(const engine::Collision& c) override { entries += static_cast<int>(c.contacts.size()); }
};
PATROL_REFLECT(EntryCounter) {}

// A 160 m town: a ground, 499 buildings in the blocks between streets every
// 20 m, 100 checkpoint triggers on the streets, and 200 cars (boxes sliding
// on the ground) driven along the east-west streets, one speed per lane,
// wrapping round at the edge of town. Every car touches the ground each step
// and is often inside a checkpoint.
struct Town {
    static constexpr int kBodies = 200;
    static constexpr int kStatics = 500;  // the ground among them
    static constexpr int kTriggers = 100;
    static constexpr float kHalfSize = 80;
    static constexpr float kBlock = 20;  // street spacing
    static constexpr float kStreet = 8;  // street width

    struct Car {
        engine::Rigidbody* body;
        int axis;     // 0: drives along X
        float lane;   // the other coordinate
        float speed;  // m/s, signed
    };

    Town() {
        world = std::make_unique<engine::World>();
        world->log().SetEcho(nullptr);
        physics = &engine::PhysicsWorld::Of(*world);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-kHalfSize, kHalfSize);
        std::uniform_int_distribution<int> street(-3, 3);
        auto inBlock = [&] {
            // A point clear of the streets.
            for (;;) {
                const float x = across(random), z = across(random);
                auto clear = [](float v) { return std::abs(std::remainder(v, kBlock)) > kStreet / 2 + 1.5f; };
                if (clear(x) && clear(z)) return Vector3(x, 2, z);
            }
        };
        world->Construct([&] {
            Static({0, -0.5f, 0}, {2 * kHalfSize, 1, 2 * kHalfSize}, false);
            for (int i = 1; i < kStatics; ++i) Static(inBlock(), {2, 4, 2}, false);
            for (int i = 0; i < kTriggers; ++i) {
                Static({across(random), 1, street(random) * kBlock}, {4, 2, 4}, true);
            }
            for (int i = 0; i < kBodies; ++i) {
                const int axis = 0;  // east-west: no cross traffic to jam the streets
                const int streetIndex = street(random);
                const float lane = streetIndex * kBlock + (i % 4 < 2 ? -2.0f : 2.0f);
                // One speed per lane: cars do not catch up with the one ahead.
                const float speed = (i % 4 < 2 ? 1.0f : -1.0f) * (8 + static_cast<float>(streetIndex));
                Vector3 at(0, 0.55f, 0);
                at[axis] = across(random);
                at[2 - axis] = lane;
                engine::GameObject& go = world->CreateGameObject("car");
                go.transform().SetPosition(at);
                if (axis == 0) go.transform().SetEulerAngles({0, 90, 0});
                go.AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1, 4});
                engine::Rigidbody* body = go.AddComponent<engine::Rigidbody>();
                body->SetMass(1200);
                go.AddComponent<EntryCounter>();
                cars.push_back({body, axis, lane, speed});
            }
        });
        for (int i = 0; i < 100; ++i) Step();  // past the first landing
    }

    void Static(const Vector3& at, const Vector3& size, bool trigger) {
        engine::GameObject& go = world->CreateGameObject(trigger ? "checkpoint" : "building");
        go.transform().SetPosition(at);
        auto* box = go.AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
    }

    void Step() {
        for (const Car& car : cars) Drive(car);
        physics->OnFixedStep(*world, 0.02f);
    }

    // Holds the car to its speed along its street and to its lane.
    static void Drive(const Car& car) {
        engine::Transform& t = car.body->transform();
        Vector3 p = t.position();
        if (std::abs(p[car.axis]) > kHalfSize - 5) {
            p[car.axis] = -p[car.axis] * 0.98f;  // round to the far side of town
            t.SetPosition(p);
        }
        const Vector3 v = car.body->velocity();
        Vector3 push(0);
        push[car.axis] = 2 * (car.speed - v[car.axis]);
        push[2 - car.axis] = 2 * (car.lane - p[2 - car.axis]) - v[2 - car.axis];
        car.body->AddForce(push, engine::ForceMode::Acceleration);
    }

    std::unique_ptr<engine::World> world;
    engine::PhysicsWorld* physics = nullptr;
    std::vector<Car> cars;
};

void BM_PhysicsStepTown(benchmark::State& state) {
    Town town;
    for (auto _ : state) town.Step();
    float speed = 0;
    for (const Town::Car& car : town.cars) speed += glm::length(car.body->velocity()) / Town::kBodies;
    state.counters["pairs"] = static_cast<double>(town.physics->scene().touchingPairs());
    state.counters["meanSpeed"] = speed;
}
BENCHMARK(BM_PhysicsStepTown)->Unit(benchmark::kMicrosecond);

void BM_ThousandRaycastsTown(benchmark::State& state) {
    Town town;
    struct Ray {
        Vector3 origin, direction;
    };
    std::vector<Ray> rays;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-Town::kHalfSize, Town::kHalfSize);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int i = 0; i < 1000; ++i)
        rays.push_back(
            {{across(random), 1.5f, across(random)}, engine::math::Normalized({unit(random), -0.2f, unit(random)})});
    int hits = 0;
    for (auto _ : state)
        for (const Ray& r : rays) hits += town.physics->Raycast(r.origin, r.direction, 100).has_value();
    benchmark::DoNotOptimize(hits);
    state.counters["rays"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThousandRaycastsTown)->Unit(benchmark::kMicrosecond);

}  // namespace
