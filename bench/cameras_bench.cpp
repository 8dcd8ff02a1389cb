// Costs of the gameplay cameras: one chase-camera physics step with its
// sphere probe through a town of static colliders, and one on-foot camera
// after-frame step with its line-of-sight ray.

#include <benchmark/benchmark.h>

#include <random>

#include "BenchWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/CV_PlayerCamera.h"
#include "game/cameras/CameraMove.h"

namespace {

using engine::Vector3;

constexpr int kBlockingLayer = 9;
constexpr int kBuildings = 499;  // with the ground, 500 static colliders
constexpr float kHalfTown = 80;

// A 160 m town of buildings on the blocking layer, and the car's route
// through it along a street.
struct Town {
    bench::BenchWorld bw;
    engine::Transform* car = nullptr;

    Town() {
        engine::PhysicsWorld::Of(*bw.world);
        std::mt19937 random(11);
        std::uniform_real_distribution<float> across(-kHalfTown, kHalfTown);
        bw.world->Construct([&] {
            Box({0, -0.5f, 0}, {2 * kHalfTown, 1, 2 * kHalfTown}, 0);
            for (int i = 0; i < kBuildings; ++i) {
                // Clear of the street the car drives along (|x| < 6).
                float x = across(random);
                if (x > -6 && x < 6) x += x < 0 ? -8 : 8;
                Box({x, 4, across(random)}, {4, 8, 4}, kBlockingLayer);
            }
            engine::GameObject& body = bw.world->CreateGameObject("Car");
            body.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            car = &body.transform();
        });
    }
    void Box(Vector3 centre, Vector3 size, int layer) {
        engine::GameObject& go = bw.world->CreateGameObject("Building");
        go.SetLayer(layer);
        go.transform().SetPosition(centre);
        go.AddComponent<engine::BoxCollider>()->SetSize(size);
    }
    // Along the street and back, turning as it goes.
    void Drive(int tick) {
        const float z = static_cast<float>(tick % 1600) * 0.1f - kHalfTown;
        car->SetPositionAndRotation({0, 0.5f, z}, engine::math::Euler(0, static_cast<float>(tick % 360), 0));
    }
};

void BM_CameraMovePhysicsStep(benchmark::State& state) {
    Town town;
    CameraMove* cam = nullptr;
    town.bw.world->Construct([&] {
        cam = &town.bw.world->Create<CameraMove>("Chase Camera");
        cam->target = town.car;
        cam->distance = 8;
    });
    for (int i = 0; i < 5; ++i) town.bw.Frame();
    int tick = 0;
    for (auto _ : state) {
        town.Drive(tick++);
        cam->FixedUpdate();
        benchmark::DoNotOptimize(cam->currentDistance);
    }
}
BENCHMARK(BM_CameraMovePhysicsStep);

void BM_PlayerCameraAfterFrame(benchmark::State& state) {
    Town town;
    CV_PlayerCamera* cam = nullptr;
    town.bw.world->Construct([&] {
        cam = &town.bw.world->Create<CV_PlayerCamera>("TPS Camera");
        cam->target = town.car;
        cam->lineOfSightMask = 1 << kBlockingLayer;
    });
    engine::InputSystem::Of(*town.bw.world).SetAxis("Camera X", 0.7f);
    for (int i = 0; i < 5; ++i) town.bw.Frame();
    int tick = 0;
    for (auto _ : state) {
        town.Drive(tick++);
        cam->LateUpdate();
        benchmark::DoNotOptimize(cam->distance);
    }
}
BENCHMARK(BM_PlayerCameraAfterFrame);

}  // namespace
