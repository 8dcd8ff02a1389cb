/*
 * Builds one AI police car and a route object that ties it to the pursued car. The route gets the
 * pursued transform as its target and the start position as its single point, and the AI
 * controller added in the callback reads from that route. The pursuing flag only decides whether
 * the car begins active; it is built completely either way.
 */
#include "content/gameplay/PoliceChase.h"

#include "content/garage/PoliceCarData.h"
#include "content/garage/PoliceCarModels.h"
#include "engine/core/Transform.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"
#include "platform/vehicle/WheelCollider.h"

namespace content::gameplay {
namespace {

constexpr float kStartBehind = 30;  // metres behind the pursued car
constexpr size_t kInterceptor = 6;  // the catalogue's interceptor

}  // namespace

engine::GameObject& BuildPoliceChase(engine::World& world, vehicle::VehicleController& pursued,
                                     const engine::Vector3& start, const engine::Quaternion& heading, bool pursuing,
                                     float grip) {
    const garage::PoliceCarCatalogue catalogue = garage::LoadPoliceCars();
    // A shorter catalogue falls back to its last car: with four entries the index becomes 3.
    const garage::PoliceCarSpec& spec = catalogue.cars[std::min(kInterceptor, catalogue.cars.size() - 1)];
    auto& route = world.Create<vehicle::WaypointContainer>("PursuitRoute");
    route.target = &pursued.transform();
    route.points = {start};
    // The offset is rotated by the heading: from the origin facing +Z the car starts at (0, 0.3,
    // -30), slightly raised above the start height.
    const engine::Vector3 behind = start - heading * engine::Vector3{0, 0, kStartBehind} + engine::Vector3{0, 0.3f, 0};
    auto car = vehicle::BuildCar(world, "PoliceCarAi", behind, heading, {}, [&](vehicle::BuiltCar& c) {
        c.root->SetTag("PoliceCar");
        c.root->SetActive(pursuing);
        c.controller->maxSpeed = 170;
        garage::BuildPoliceCarBody(world, spec, c.chassis->transform());
        for (vehicle::WheelCollider* wheel : c.wheels) {
            wheel->friction *= grip;
            garage::BuildPoliceCarWheel(world, spec, *wheel->transform().GetChild(0));
        }
        auto* ai = c.root->AddComponent<vehicle::AiCarController>();
        ai->waypointsContainer = &route;
        ai->maximumSpeed = 110;
    });
    return *car.root;
}

}  // namespace content::gameplay
