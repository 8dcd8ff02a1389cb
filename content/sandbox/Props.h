#pragma once
// Building blocks of the sandbox scenes: a visible object from a shared mesh
// and material.

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content::sandbox {

struct PropPlacement {
    engine::Vector3 position{0};
    engine::Vector3 euler{0};
    engine::Vector3 scale{1};
};

engine::GameObject& MakeProp(engine::World& world, std::string name, std::shared_ptr<engine::Mesh> mesh,
                             std::shared_ptr<engine::Material> material, const PropPlacement& placement,
                             engine::Transform* parent = nullptr);

std::shared_ptr<engine::Material> SolidMaterial(std::string name, const engine::Color& color);

}  // namespace content::sandbox
