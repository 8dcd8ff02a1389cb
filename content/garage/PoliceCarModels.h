#pragma once
// Seven procedural police cars made of boxes and cylinders, one per style of
// police_cars.json (saloon, hatchback, SUV, pickup, muscle car, van and
// interceptor), each in its own livery, with a roof light bar of red and blue
// lamps, glass, lights and wheels. Sizes come from the data (about 4-5 m
// long); the origin is on the ground under the car's centre, facing +Z.
//
// A model fills a transform it is given, so the gameplay scene can hang the
// body on a vehicle::CarBuilder chassis and each wheel on its wheel mount,
// then fit the parts (CarParts.h):
//
//   auto paint = BuildPoliceCarBody(world, spec, *built.chassis);
//   wheelSets[i] = BuildPoliceCarWheel(world, spec, mountModel.transform());
//   FitCarParts(world, spec, {*built.root, *built.chassis, paint, wheelSets}, number);

#include <array>
#include <memory>
#include <vector>

#include "content/garage/PoliceCarData.h"
#include "engine/core/World.h"

namespace engine {
class Material;
}
class PlayerCustomization;

namespace content::garage {

// Heights and lengths of a model's body, in its own metres: where the
// spoilers and decals (CarParts.h) sit.
struct CarLayout {
    float bodyBottom = 0, bodyTop = 0, roofTop = 0;  // roofTop: the roof panel's top
    float cabinZ = 0, cabinLength = 0;               // the glasshouse's centre and length at its foot
    float roofWidth = 0, roofLength = 0;             // the roof panel
    float deckTop = 0, deckZ = 0;                    // the rear deck a spoiler stands on
};
CarLayout LayoutOf(const PoliceCarSpec& spec);

// Body, glass, lights and light bar in `parent` (no wheels); returns the
// body's paint, which the body colour choices repaint.
std::shared_ptr<engine::Material> BuildPoliceCarBody(engine::World& world, const PoliceCarSpec& spec,
                                                     engine::Transform& parent);
// One wheel centred on `parent`'s origin, axle along X: every tyre set of
// CarParts.h, set 0 shown; returns the sets in choice order.
std::vector<engine::GameObject*> BuildPoliceCarWheel(engine::World& world, const PoliceCarSpec& spec,
                                                     engine::Transform& parent);
// Where the wheel centres sit in the model: front left, front right, rear left, rear right.
std::array<engine::Vector3, 4> PoliceCarWheelCentres(const PoliceCarSpec& spec);

// The body, four wheels ("WheelFL", "WheelFR", "WheelRL", "WheelRR"),
// spoilers and decals in `parent`, with the PlayerCustomization that
// switches them on `parent` (vehicle number `playerID`).
PlayerCustomization& BuildPoliceCarModel(engine::World& world, const PoliceCarSpec& spec, engine::Transform& parent,
                                         int playerID = 0);
// The model of vehicle `index` of the compiled-in catalogue; throws
// std::out_of_range naming the index when there is no such car.
PlayerCustomization& BuildPoliceCarModel(engine::World& world, size_t index, engine::Transform& parent);

}  // namespace content::garage
