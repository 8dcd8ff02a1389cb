#pragma once
// Seven procedural police cars made of boxes and cylinders, one per style of
// police_cars.json (saloon, hatchback, SUV, pickup, muscle car, van and
// interceptor), each in its own livery, with a roof light bar of red and blue
// lamps, glass, lights and wheels. Sizes come from the data (about 4-5 m
// long); the origin is on the ground under the car's centre, facing +Z.
//
// A model fills a transform it is given, so the gameplay scene can hang the
// body on a vehicle::CarBuilder chassis and each wheel on its wheel mount:
//
//   BuildPoliceCarBody(world, spec, *built.chassis);
//   BuildPoliceCarWheel(world, spec, mountModel.transform());

#include <array>

#include "content/garage/PoliceCarData.h"
#include "engine/core/World.h"

namespace content::garage {

// Body, glass, lights and light bar in `parent` (no wheels).
void BuildPoliceCarBody(engine::World& world, const PoliceCarSpec& spec, engine::Transform& parent);
// One wheel (tyre with rim) centred on `parent`'s origin, axle along X.
void BuildPoliceCarWheel(engine::World& world, const PoliceCarSpec& spec, engine::Transform& parent);
// Where the wheel centres sit in the model: front left, front right, rear left, rear right.
std::array<engine::Vector3, 4> PoliceCarWheelCentres(const PoliceCarSpec& spec);

// The body and four wheels ("WheelFL", "WheelFR", "WheelRL", "WheelRR") in `parent`.
void BuildPoliceCarModel(engine::World& world, const PoliceCarSpec& spec, engine::Transform& parent);
// The model of vehicle `index` of the compiled-in catalogue; throws
// std::out_of_range naming the index when there is no such car.
void BuildPoliceCarModel(engine::World& world, size_t index, engine::Transform& parent);

}  // namespace content::garage
