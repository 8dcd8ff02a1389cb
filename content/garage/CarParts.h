#pragma once
// The parts a police car can be dressed in, the same on every car: body
// colours (0 the car's own finish), tyre sets, spoilers and decals (0 of each
// being "none"), fitted into a car model with the PlayerCustomization that
// switches them. The menu's showroom and the gameplay scene both fit them, so
// a car shows the same saved parts in either.
//
//   <car>/...                          PlayerCustomization (playerID = vehicle number)
//   <body>/Spoilers/<name>             one object per spoiler choice
//   <body>/Decals/<name>               one object per decal choice
//   <wheel>/TyreSet0..N                one object per tyre set at every wheel

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/garage/PoliceCarData.h"
#include "engine/core/World.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class PlayerCustomization;

namespace content::garage {

struct PaintChoice {
    std::string name;     // shown on the screen
    std::string texture;  // the body's "_Decal" texture
    engine::Color tint;
};

// The colour choices of `spec`'s car; choice 0 is its standard finish.
std::vector<PaintChoice> PaintChoices(const PoliceCarSpec& spec);
// Names of the choices of each list, in choice order, 0 first.
const std::vector<std::string>& TyreSetNames();
const std::vector<std::string>& SpoilerNames();
const std::vector<std::string>& DecalNames();

struct FittedCar {
    engine::GameObject& car;                                 // gets the PlayerCustomization
    engine::Transform& body;                                 // holds the body's parts
    std::shared_ptr<engine::Material> paint;                 // the body's paint
    std::array<std::vector<engine::GameObject*>, 4> wheels;  // the tyre sets at each wheel
};

// Builds the spoilers and decals on the body and the PlayerCustomization on
// the car, listing every choice; the saved colour goes on the paint at once.
PlayerCustomization& FitCarParts(engine::World& world, const PoliceCarSpec& spec, const FittedCar& fitted,
                                 int playerID);

// The renderers under `car` drawn in `paint`: what a colour choice repaints.
std::vector<engine::Renderer*> PaintedRenderers(const engine::GameObject& car, const engine::Material& paint);

}  // namespace content::garage
