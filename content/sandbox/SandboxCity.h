#pragma once
// A small city to drive and walk in, added to the current scene: a 2×2 grid
// of blocks with two-way roads (and their traffic lanes), buildings, a plaza
// with a ramp and a pond (a trigger volume), traffic kept around the player,
// two drivable cars (the first one driven, with the follow camera and the
// dashboard), a walking character, the navigation HUD and minimap, a route
// around the city for AI cars, and a wall around it all. E switches between
// driving and walking (getting into the nearer car within 8 m); R puts the
// driven car back on its wheels, and a car or walker that falls off the map
// is put back where it started.

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace traffic {
class RoadNetwork;
class TrafficSpawner;
}  // namespace traffic

namespace vehicle {
class VehicleController;
class VehicleCamera;
class WaypointContainer;
}  // namespace vehicle

namespace character {
class ThirdPersonCharacter;
}

namespace content {

struct SandboxCity {
    vehicle::VehicleController* playerCar = nullptr;
    vehicle::VehicleController* secondCar = nullptr;
    character::ThirdPersonCharacter* walker = nullptr;
    vehicle::VehicleCamera* followCamera = nullptr;
    traffic::RoadNetwork* roads = nullptr;
    traffic::TrafficSpawner* traffic = nullptr;
    vehicle::WaypointContainer* ringRoute = nullptr;  // for AI cars
    engine::GameObject* water = nullptr;
};

SandboxCity AddSandboxCity(engine::World& world);

}  // namespace content
