/*
 * Assembles a whole car as one object tree and hands back pointers to its parts. BuildCar turns a
 * CarDesign into a Rigidbody with a box body, a chassis child and four wheel mounts, then gives
 * the controller its wheels. All of this happens in one construction scope, and the caller's hook
 * runs last inside it, when each pointer in BuiltCar is already set.
 */
#include "platform/vehicle/CarBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace vehicle {

BuiltCar BuildCar(engine::World& world, std::string name, const engine::Vector3& position,
                  const engine::Quaternion& rotation, const CarDesign& design,
                  const std::function<void(BuiltCar&)>& configure) {
    BuiltCar car;
    world.Construct([&] {
        engine::GameObject& root = world.CreateGameObject(std::move(name));
        root.SetLayer(kVehicleLayer);
        root.transform().SetPositionAndRotation(position, rotation);
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->SetMass(design.mass);
        body->SetDrag(0.05f);
        body->SetCenterOfMass(engine::Vector3{0, design.centerOfMassHeight, 0});
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->SetSize(design.bodySize);
        // Raised by half the box height so that bodyBottom is the underside: by default 0.55 +
        // 0.35 puts the centre at 0.9.
        box->SetCenter(engine::Vector3{0, design.bodyBottom + design.bodySize.y * 0.5f, 0});

        engine::GameObject& chassis = world.CreateGameObject("Chassis", &root.transform());
        chassis.SetLayer(kVehicleLayer);
        chassis.AddComponent<VehicleChassis>();

        const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
        const float x[4] = {-0.5f, 0.5f, -0.5f, 0.5f};
        const float z[4] = {0.5f, 0.5f, -0.5f, -0.5f};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& mount = world.CreateGameObject(names[i], &root.transform());
            mount.SetLayer(kVehicleLayer);
            // The half factors spread the mounts evenly about the root: with the default design
            // the front left one sits at x -0.8, z 1.3.
            mount.transform().SetLocalPosition(
                engine::Vector3{x[i] * design.wheelTrack, design.mountHeight, z[i] * design.wheelBase});
            auto* wheel = mount.AddComponent<WheelCollider>();
            wheel->radius = design.wheelRadius;
            // Both values scale with mass, which keeps the ratio of stiffness to weight the same
            // for each design: 1200 kg gives 36000 and 4560.
            wheel->spring = design.mass * 30;
            wheel->damper = design.mass * 3.8f;
            world.CreateGameObject("Model", &mount.transform()).SetLayer(kVehicleLayer);
            car.wheels[static_cast<size_t>(i)] = wheel;
        }

        auto* controller = root.AddComponent<VehicleController>();
        controller->frontLeftWheel = engine::Ref<WheelCollider>(car.wheels[0]);
        controller->frontRightWheel = engine::Ref<WheelCollider>(car.wheels[1]);
        controller->rearLeftWheel = engine::Ref<WheelCollider>(car.wheels[2]);
        controller->rearRightWheel = engine::Ref<WheelCollider>(car.wheels[3]);
        car.root = &root;
        car.controller = controller;
        car.chassis = &chassis;
        if (configure) configure(car);
    });
    return car;
}

}  // namespace vehicle
