/*
 * Builds the ground and cars for the driving tests and feeds a car steady inputs over time. Cars
 * built here are set to an external controller, so their inputs come from the test through Drive
 * and not from the player's axes. The world owns the objects; the returned structs just carry
 * pointers into it, so they must not outlive the fixture.
 */
#include "DrivingFixture.h"

namespace vehicle_test {

PATROL_REFLECT(DriftRecorder) {}

engine::GameObject& MakeGround(engine::World& world, float slopeDegrees, engine::Vector3 size) {
    engine::GameObject& ground = world.CreateGameObject("Ground");
    // The rotation comes first because the position below reads it back. Flat ground of the
    // default size ends up centred at y = -0.5; a 6 degree tilt turns that offset to about (0,
    // -0.497, -0.052).
    ground.transform().SetRotation(engine::math::Euler(engine::Vector3{slopeDegrees, 0, 0}));
    // Top face through the origin whatever the tilt.
    ground.transform().SetPosition(ground.transform().rotation() * engine::Vector3{0, -size.y * 0.5f, 0});
    ground.AddComponent<engine::BoxCollider>()->SetSize(size);
    return ground;
}

vehicle::BuiltCar DrivingTest::SpawnCar(bool engineRunning, engine::Vector3 at, float yaw) {
    auto car = vehicle::BuildCar(tw.world(), "Car", at, engine::math::Euler(engine::Vector3{0, yaw, 0}), {},
                                 [&](vehicle::BuiltCar& c) {
                                     c.controller->externalController = true;
                                     c.controller->engineRunning = engineRunning;
                                 });
    // The car is built above the ground, so it gets 1.5 s to drop and come to rest on its wheels
    // before a test measures it.
    tw.StepSeconds(1.5);
    return car;
}

DrivingTest::RecordedCar DrivingTest::BuildRecordedCar(bool recorderEnabled) {
    RecordedCar built;
    built.car = vehicle::BuildCar(tw.world(), "Car", engine::Vector3{0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                                  [&](vehicle::BuiltCar& c) {
                                      c.controller->externalController = true;
                                      c.controller->engineRunning = true;
                                      built.recorder = c.root->AddComponent<DriftRecorder>();
                                      // Set while the car is being built, so a recorder meant to
                                      // be disabled is so before the first step.
                                      built.recorder->SetEnabled(recorderEnabled);
                                  });
    return built;
}

void DrivingTest::Drive(vehicle::VehicleController& car, float gas, float brake, float steer, float handbrake,
                        double seconds) {
    // The cast drops a part of a step: 1.5 s gives 90 steps, 0.02 s gives 1.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        car.SetInputs(gas, brake, steer, handbrake);
        tw.Step();
    }
}

}  // namespace vehicle_test
