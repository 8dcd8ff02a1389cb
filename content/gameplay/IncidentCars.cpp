// The pursuit car's template and the spawners that copy it, bait cars and
// parked cars.

#include <string>
#include <vector>

#include "content/gameplay/IncidentBuilder.h"
#include "content/gameplay/PoliceChase.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/CarCollisionManager.h"
#include "game/gameplay/DistanceCaculater.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/SpawnTemplate.h"
#include "platform/traffic/CivilianCarModel.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"
#include "platform/vehicle/WheelCollider.h"

namespace content::gameplay {
namespace {

using engine::Vector3;

constexpr float kParkedDrag = 50;  // a parked car does not roll away

// The car the pursuers chase: the one being driven, else the level's first.
vehicle::VehicleController* Pursued(const LevelManager_CV& manager) {
    // The driven car wins even when it is not among Players. Otherwise the list is searched in
    // order, passing over empty entries and objects without a VehicleController, so a list of
    // empty, trailer and car yields the car. The result is null when nothing qualifies.
    if (vehicle::VehicleController* car = manager.CurrentCar()) return car;
    for (const auto& player : manager.Players)
        if (player)
            if (auto* car = player->GetComponent<vehicle::VehicleController>()) return car;
    return nullptr;
}

// Another pursuit car like the level's, chasing the player's car from where
// it is placed. Its route moves into it, so removing the car removes both.
engine::Prefab PursuerTemplate(LevelManager_CV& manager, float grip) {
    // The function stored here runs later, once for each copy, so it captures the grip by value
    // and the manager as a Ref. The target is looked up at that moment: after the player changes
    // cars, new pursuers chase the new one.
    return {"Pursuer",
            [managerRef = engine::Ref<LevelManager_CV>(&manager), grip](engine::World& world) -> engine::GameObject& {
                vehicle::VehicleController* pursued = managerRef ? Pursued(*managerRef) : nullptr;
                engine::GameObject& car =
                    BuildPoliceChase(world, *pursued, Vector3{0}, engine::Quaternion{1, 0, 0, 0}, true, grip);
                if (auto* driver = car.GetComponent<vehicle::AiCarController>())
                    if (driver->waypointsContainer) driver->waypointsContainer->transform().SetParent(&car.transform());
                return car;
            }};
}

// One look number settles everything: it picks the style, and the style gives the design, the body
// and the wheels, so these always match. The car is placed 0.3 above its spot to settle onto its
// wheels, and turned by yaw alone.
vehicle::BuiltCar CivilianCar(const IncidentPlace& place, const std::string& name, const levels::Placement& at,
                              int look) {
    const traffic::CivilianLook style = traffic::CivilianLookFor(look);
    const vehicle::CarDesign design = traffic::CivilianCarDesign(style.style);
    return vehicle::BuildCar(place.world, name, at.position + Vector3{0, 0.3f, 0},
                             engine::math::Euler(Vector3{0, at.yaw, 0}), design, [&](vehicle::BuiltCar& c) {
                                 c.root->transform().SetParent(&place.root);
                                 c.controller->externalController = true;
                                 traffic::BuildCivilianCarBody(place.world, style, c.chassis->transform());
                                 for (vehicle::WheelCollider* wheel : c.wheels) {
                                     // Scales the design's own friction by the map's grip, so a
                                     // grip of 0.5 halves it on each wheel.
                                     wheel->friction *= place.map.grip;
                                     traffic::BuildCivilianCarWheel(place.world, design,
                                                                    *wheel->transform().GetChild(0));
                                 }
                                 if (auto* body = c.root->GetComponent<engine::Rigidbody>()) body->SetDrag(kParkedDrag);
                             });
}

}  // namespace

void BuildPursuitSpawners(const IncidentPlace& place, const levels::Incidents& incidents, LevelManager_CV& manager) {
    // The template is added once at most, and only when there is a pursuit car to carry it and a
    // car to chase, since building a pursuer needs a target. The spawners below are made either
    // way.
    if (manager.PoliceCarAi && !manager.PoliceCarAi->GetComponent<SpawnTemplate>() && Pursued(manager))
        manager.PoliceCarAi->AddComponent<SpawnTemplate>()->prefab = PursuerTemplate(manager, place.map.grip);
    for (size_t i = 0; i < incidents.pursuitSpawners.size(); ++i) {
        engine::GameObject& spawner =
            place.world.CreateGameObject("PursuitSpawner" + std::to_string(i + 1), &place.root);
        spawner.transform().SetPosition(incidents.pursuitSpawners[i]);
        spawner.AddComponent<DistanceCaculater>()->MyTransform = &spawner.transform();
    }
}

namespace {

// The player cars other than the chosen one, for parking along the level.
std::vector<engine::GameObject*> SpareCars(const LevelManager_CV& manager) {
    // A car is left out if it has the stored index or is the manager's selected object. Testing
    // both keeps the player's car from being parked elsewhere when the two disagree.
    const int chosen = PrefsManager::GetSelectedPlayerValue();
    std::vector<engine::GameObject*> spare;
    for (size_t i = 0; i < manager.Players.size(); ++i)
        if (manager.Players[i] && static_cast<int>(i) != chosen &&
            manager.Players[i].get() != manager.SelectedPlayer.get())
            spare.push_back(manager.Players[i].get());
    return spare;
}

}  // namespace

void BuildIncidentCars(const IncidentPlace& place, const levels::Incidents& incidents, LevelManager_CV& manager) {
    for (size_t i = 0; i < incidents.baitCars.size(); ++i) {
        // Looks run 1, 3, 5 for bait cars and 4, 7, 10 for parked ones, so neighbours differ and
        // each level looks the same every time.
        vehicle::BuiltCar car =
            CivilianCar(place, "BaitCar" + std::to_string(i + 1), incidents.baitCars[i], static_cast<int>(i) * 2 + 1);
        car.root->SetTag("AiCar");
        car.root->AddComponent<CarCollisionManager>()->isCarhit = true;
    }
    // A parked police car of the player's fleet where one is spare, else a
    // civilian one.
    const std::vector<engine::GameObject*> spare = SpareCars(manager);
    // Spare cars are moved here, not copied, so each fills one place at most. With two spares and
    // three places, the third gets a civilian "ParkedCar3" with look 10. Spares beyond the number
    // of places are left untouched.
    for (size_t i = 0; i < incidents.parkedCars.size(); ++i) {
        const levels::Placement& at = incidents.parkedCars[i];
        if (i < spare.size()) {
            spare[i]->transform().SetPositionAndRotation(at.position + Vector3{0, 0.6f, 0},
                                                         engine::math::Euler(Vector3{0, at.yaw, 0}));
            // Activated only after the move, so the car first appears at its parking place.
            spare[i]->SetActive(true);
        } else {
            CivilianCar(place, "ParkedCar" + std::to_string(i + 1), at, static_cast<int>(i) * 3 + 4);
        }
    }
}

}  // namespace content::gameplay
