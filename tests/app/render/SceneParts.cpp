/*
 * Builds the materials, meshes, sprites, cameras and lights that the render tests place in a
 * world. The Add functions create an object, set it up and return a reference to its component, so
 * a test can change it further before it renders. AddBox is AddMesh with the shared box shape, and
 * both take their material from the caller, often from ColorMaterial or GlowMaterial.
 */
#include "SceneParts.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshShapes.h"

namespace render_test {

std::shared_ptr<engine::Material> ColorMaterial(const engine::Color& color) {
    auto material = engine::Material::Create("test colour");
    material->SetColor(color);
    return material;
}

// The glow reaches the screen unshaded, which lets tests compare pixels with plain red, green or
// blue without adding a light.
std::shared_ptr<engine::Material> GlowMaterial(const engine::Color& glow, float alpha) {
    auto material = engine::Material::Create("test glow");
    material->SetColor({0, 0, 0, alpha});
    // The emission colour alone has no effect: without this keyword the surface would stay black.
    material->EnableKeyword(engine::Material::kEmissionKeyword);
    material->SetColor(engine::Material::kEmissionColor, glow);
    return material;
}

engine::MeshRenderer& AddMesh(engine::World& world, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, const engine::Vector3& position,
                              const engine::Vector3& scale) {
    engine::GameObject& go = world.CreateGameObject(name);
    go.transform().SetPosition(position);
    go.transform().SetLocalScale(scale);
    // The mesh and the material sit in two components of one object, and the renderer needs both
    // to draw.
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return *renderer;
}

engine::MeshRenderer& AddBox(engine::World& world, const std::string& name, std::shared_ptr<engine::Material> material,
                             const engine::Vector3& position, const engine::Vector3& scale) {
    return AddMesh(world, name, engine::shapes::Box(), std::move(material), position, scale);
}

engine::SpriteRenderer& AddSprite(engine::World& world, const std::string& sprite, const engine::Color& color,
                                  const engine::Vector3& position, const engine::Vector3& facing) {
    auto& renderer = world.Create<engine::SpriteRenderer>("sprite " + sprite);
    renderer.SetSprite(sprite);
    renderer.SetColor(color);
    renderer.transform().SetPosition(position);
    // `facing` is the direction of the sprite's forward axis, not a point to look at.
    renderer.transform().SetForward(facing);
    return renderer;
}

engine::Camera& AddCamera(engine::World& world, const engine::Vector3& position, const engine::Vector3& target,
                          const engine::Color& background) {
    auto& camera = world.Create<engine::Camera>("camera");
    camera.transform().SetPosition(position);
    // Must follow SetPosition, because the direction to the target depends on where the camera
    // stands.
    camera.transform().LookAt(target);
    // Tests that want a sky or a depth-only clear change this on the returned camera.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(background);
    return camera;
}

engine::Light& AddSun(engine::World& world, const engine::Vector3& travelling, float intensity,
                      const engine::Color& color) {
    auto& light = world.Create<engine::Light>("sun");
    light.SetType(engine::LightType::Directional);
    light.SetIntensity(intensity);
    light.SetColor(color);
    // `travelling` is the way the light goes, away from the sun: {0, -1, 0} is a sun straight
    // overhead.
    light.transform().SetForward(travelling);
    return light;
}

}  // namespace render_test
