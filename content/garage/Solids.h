#pragma once
// Building blocks of procedural scenery: a named material and a mesh object
// placed in its parent. Shared by the menu's street, the showroom and the
// police car models.

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace content::garage {

struct Pose {
    engine::Vector3 position{0};
    engine::Vector3 euler{0};
    engine::Vector3 scale{1};
};

// A material of `color`; `glows` makes it emit that colour (lamps).
std::shared_ptr<engine::Material> Paint(std::string name, const engine::Color& color, bool glows = false);

// A material of `color` whose pattern comes from `texture`'s name.
std::shared_ptr<engine::Material> Textured(std::string name, const engine::Color& color, std::string texture);

// An object drawing `mesh` with `material` at `pose` in `parent` (a root when null).
engine::GameObject& Solid(engine::World& world, std::string name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, const Pose& pose,
                          engine::Transform* parent = nullptr);

}  // namespace content::garage
