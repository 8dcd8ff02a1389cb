/*
 * Makes plain, glowing or textured materials and places meshes drawn with them in a parent.
 * Textured starts from a Paint that does not glow, and Solid takes shared pointers, so one mesh or
 * material can serve many objects.
 */
#include "content/garage/Solids.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::garage {

std::shared_ptr<engine::Material> Paint(std::string name, const engine::Color& color, bool glows) {
    auto material = engine::Material::Create(std::move(name));
    material->SetColor(color);
    // The emission colour and its keyword are set together; a material that does not glow gets
    // neither.
    if (glows) {
        material->SetColor(engine::Material::kEmissionColor, color);
        material->EnableKeyword(engine::Material::kEmissionKeyword);
    }
    return material;
}

std::shared_ptr<engine::Material> Textured(std::string name, const engine::Color& color, std::string texture) {
    auto material = Paint(std::move(name), color);
    material->SetMainTexture(std::move(texture));
    return material;
}

engine::GameObject& Solid(engine::World& world, std::string name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, const Pose& pose, engine::Transform* parent) {
    engine::GameObject& go = world.CreateGameObject(std::move(name), parent);
    // The pose is local, so a scaled parent multiplies it: a child 0.5 wide under a parent scaled
    // by 2 comes out 1 wide.
    go.transform().SetLocalPosition(pose.position);
    go.transform().SetLocalEulerAngles(pose.euler);
    go.transform().SetLocalScale(pose.scale);
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

}  // namespace content::garage
