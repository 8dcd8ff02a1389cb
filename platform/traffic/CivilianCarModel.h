#pragma once
// Procedural civilian cars for traffic: six body styles (saloon, hatchback,
// estate, SUV, van and pickup) in everyday paints, made of boxes and
// cylinders, with glass, bumpers, lamps and wheels. Each style comes with
// the physical design it is built on, so the collider matches what is drawn.
// The origin is on the ground under the car's centre, facing +Z.

#include <array>
#include <string_view>

#include "engine/core/World.h"
#include "platform/vehicle/CarBuilder.h"

namespace traffic {

enum class CivilianStyle { Saloon, Hatchback, Estate, Suv, Van, Pickup };
inline constexpr int kCivilianStyleCount = 6;

struct CivilianLook {
    CivilianStyle style = CivilianStyle::Saloon;
    engine::Color paint{1, 1, 1, 1};
};

std::string_view CivilianStyleName(CivilianStyle style);
// A varied but repeatable look for the index-th traffic car: neighbouring
// indices differ in style and paint.
CivilianLook CivilianLookFor(int index);
// The collider, wheels and mass a style is drawn around.
vehicle::CarDesign CivilianCarDesign(CivilianStyle style);

// Body, glass, lamps and bumpers in `chassis` (a vehicle::BuildCar chassis).
void BuildCivilianCarBody(engine::World& world, const CivilianLook& look, engine::Transform& chassis);
// One wheel centred on `model` (a wheel mount's model), axle along X.
void BuildCivilianCarWheel(engine::World& world, const vehicle::CarDesign& design, engine::Transform& model);

}  // namespace traffic
