#pragma once
// Small scene parts for the renderer's tests: boxes, sprites, cameras, lights.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace render_test {

std::shared_ptr<engine::Material> ColorMaterial(const engine::Color& color);
// Black base: the surface shows `glow` whatever the light (alpha from `alpha`).
std::shared_ptr<engine::Material> GlowMaterial(const engine::Color& glow, float alpha = 1);

engine::MeshRenderer& AddMesh(engine::World& world, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, const engine::Vector3& position,
                              const engine::Vector3& scale = engine::Vector3(1));
engine::MeshRenderer& AddBox(engine::World& world, const std::string& name, std::shared_ptr<engine::Material> material,
                             const engine::Vector3& position, const engine::Vector3& scale = engine::Vector3(1));
engine::SpriteRenderer& AddSprite(engine::World& world, const std::string& sprite, const engine::Color& color,
                                  const engine::Vector3& position, const engine::Vector3& facing);

// Looking from `position` at `target`, clearing to a solid colour.
engine::Camera& AddCamera(engine::World& world, const engine::Vector3& position, const engine::Vector3& target,
                          const engine::Color& background = engine::Color::Black());
engine::Light& AddSun(engine::World& world, const engine::Vector3& travelling, float intensity = 1,
                      const engine::Color& color = engine::Color::White());

}  // namespace render_test
