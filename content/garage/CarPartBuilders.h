#pragma once
// Builders of the parts of CarParts.h, each list's objects in choice order,
// all hidden but tyre set 0: the car's PlayerCustomization shows the chosen ones.

#include <memory>
#include <vector>

#include "content/garage/PoliceCarData.h"
#include "content/garage/PoliceCarModels.h"
#include "engine/core/World.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace content::garage {

// Meshes and materials of the tyre sets, shared by the wheels of a car.
struct TyreKit {
    TyreKit();
    std::shared_ptr<engine::Mesh> cylinder, chunky, box;
    std::shared_ptr<engine::Material> streetTyre, sportTyre, whitewallTyre, offroadTyre, lug;
    std::shared_ptr<engine::Material> silver, black, gold, steel, hub, red, white, dark;
};

std::vector<engine::GameObject*> BuildTyreSets(engine::World& world, const PoliceCarSpec& spec, const TyreKit& kit,
                                               engine::Transform& wheel);
std::vector<engine::GameObject*> BuildSpoilers(engine::World& world, const PoliceCarSpec& spec, const CarLayout& layout,
                                               engine::Transform& body);
// `number` is painted on the numbers decal.
std::vector<engine::GameObject*> BuildDecals(engine::World& world, const PoliceCarSpec& spec, const CarLayout& layout,
                                             int number, engine::Transform& body);

}  // namespace content::garage
