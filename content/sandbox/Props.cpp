/*
 * Two helpers that the sandbox scenes are put together from: one makes a coloured material, the
 * other an object that shows a mesh with it.
 */
#include "content/sandbox/Props.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::sandbox {

// The world owns the new object; the reference is for adding colliders or tags. The object is only
// visible, with no collider of its own.
engine::GameObject& MakeProp(engine::World& world, std::string name, std::shared_ptr<engine::Mesh> mesh,
                             std::shared_ptr<engine::Material> material, const PropPlacement& placement,
                             engine::Transform* parent) {
    engine::GameObject& go = world.CreateGameObject(std::move(name), parent);
    // The placement is local, so with a parent it counts from the parent's position, rotation and
    // scale, and without one from the world.
    go.transform().SetLocalPosition(placement.position);
    go.transform().SetLocalEulerAngles(placement.euler);
    go.transform().SetLocalScale(placement.scale);
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// Every call makes a new material, even for the same name and colour. To share one among many
// props, call it once and pass the pointer on.
std::shared_ptr<engine::Material> SolidMaterial(std::string name, const engine::Color& color) {
    auto material = engine::Material::Create(std::move(name));
    material->SetColor(color);
    return material;
}

}  // namespace content::sandbox
