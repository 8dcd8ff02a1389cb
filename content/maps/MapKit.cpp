/*
 * Creates the objects maps are made of, all under the kit's root unless a parent is given. Drawn
 * boxes, cylinders and cones reuse a few unit meshes and take their size from the object's scale,
 * while Surface caches materials so that equal looks share one. Solid builds on Visual, and Border
 * on Group, Solid and Wall. The kit holds references to the world and root, so both must outlive
 * it.
 */
#include "content/maps/MapKit.h"

#include <cstdio>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace content::maps {

using engine::Color;
using engine::Vector3;

// The meshes are 1 across and 1 high, so a scale is the full size: {0.8, 24, 0.8} makes a cylinder
// 0.8 thick and 24 tall.
MapKit::MapKit(engine::World& world, engine::GameObject& root)
    : world_(world),
      root_(root),
      box_(engine::shapes::Box()),
      cylinder_(engine::shapes::Cylinder(0.5f, 1, 12)),
      cone_(engine::shapes::Cone(0.5f, 1, 12)),
      sphere_(engine::shapes::Sphere(0.5f, 12, 8)) {}

std::shared_ptr<engine::Material> MapKit::Surface(const std::string& texture, const Color& color, bool glows) {
    // The key holds at most 95 characters, with colour and glow at the end, so texture names must
    // stay short enough for those to fit. Colours that agree to three decimals share a material.
    char key[96];
    std::snprintf(key, sizeof key, "%s %.3f %.3f %.3f %.3f%s", texture.c_str(), static_cast<double>(color.r),
                  static_cast<double>(color.g), static_cast<double>(color.b), static_cast<double>(color.a),
                  glows ? " lit" : "");
    // A new key inserts a null pointer, which the test below fills. Later calls return the same
    // object, so changing a returned material changes everything drawn with it.
    auto& material = materials_[key];
    if (!material) {
        material = engine::Material::Create(texture);
        material->SetColor(color);
        material->SetMainTexture(texture);
        if (glows) {
            material->EnableKeyword(engine::Material::kEmissionKeyword);
            material->SetColor(engine::Material::kEmissionColor, color);
        }
        if (color.a < 1) material->SetRenderQueue(3000);
    }
    return material;
}

engine::GameObject& MapKit::Group(std::string name, engine::Transform* parent) {
    return world_.CreateGameObject(std::move(name), parent ? parent : &root_.transform());
}

engine::GameObject& MapKit::Visual(std::string name, const std::shared_ptr<engine::Mesh>& mesh,
                                   const std::shared_ptr<engine::Material>& material, const Place& place,
                                   engine::Transform* parent) {
    engine::GameObject& go = world_.CreateGameObject(std::move(name), parent ? parent : &root_.transform());
    // The place is relative to the parent. Groups are left at their default transform, so under
    // them it still reads as map coordinates.
    go.transform().SetLocalPosition(place.position);
    go.transform().SetLocalEulerAngles(place.euler);
    go.transform().SetLocalScale(place.scale);
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

engine::GameObject& MapKit::Solid(std::string name, const std::shared_ptr<engine::Material>& material,
                                  const Place& place, engine::Transform* parent) {
    engine::GameObject& go = Visual(std::move(name), box_, material, place, parent);
    go.AddComponent<engine::BoxCollider>();
    return go;
}

engine::GameObject& MapKit::Wall(std::string name, const Place& place, engine::Transform* parent) {
    engine::GameObject& go = world_.CreateGameObject(std::move(name), parent ? parent : &root_.transform());
    go.transform().SetLocalPosition(place.position);
    go.transform().SetLocalEulerAngles(place.euler);
    // With no mesh to stretch, the size goes into the collider and the transform's scale is left
    // alone, unlike in Solid, where the scale sizes the drawn box.
    go.AddComponent<engine::BoxCollider>()->SetSize(place.scale);
    return go;
}

engine::GameObject& MapKit::DriveOn(engine::GameObject& surface) {
    surface.SetTag(kDriveOnTag);
    return surface;
}

void MapKit::Border(const Vector3& min, const Vector3& max, float height, float thickness,
                    const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& border = Group("Border");
    const Vector3 centre = (min + max) * 0.5f;
    const Vector3 size = max - min;
    const float h = thickness * 0.5f;
    // Seen walls, then a tall invisible fence over them so no jump clears the edge.
    constexpr float kFence = 60;
    // The y values here are unused zeros; the loop sets the heights. North and south are longer by
    // two thicknesses to fill the corners: a 300 wide area with 0.6 walls gets 301.2 there and 300
    // for east and west.
    const struct {
        const char* name;
        Vector3 position;
        Vector3 size;
    } sides[] = {
        {"North", {centre.x, 0, max.z + h}, {size.x + 2 * thickness, 0, thickness}},
        {"South", {centre.x, 0, min.z - h}, {size.x + 2 * thickness, 0, thickness}},
        {"East", {max.x + h, 0, centre.z}, {thickness, 0, size.z}},
        {"West", {min.x - h, 0, centre.z}, {thickness, 0, size.z}},
    };
    for (const auto& side : sides) {
        Solid(std::string(side.name) + "Wall", material,
              {{side.position.x, min.y + height * 0.5f, side.position.z}, {}, {side.size.x, height, side.size.z}},
              &border.transform());
        // The fence starts where the wall ends: a wall of 1.1 on y 0 gives a fence from 1.1 to
        // 61.1, centred at 31.1.
        Wall(std::string(side.name) + "Fence",
             {{side.position.x, min.y + height + kFence * 0.5f, side.position.z},
              {},
              {side.size.x, kFence, side.size.z}},
             &border.transform());
    }
}

void MapKit::Sun(const Vector3& euler, const Color& color, float intensity) {
    // Every call adds another light, so a map should call this once.
    engine::GameObject& go = Group("Sun");
    auto* sun = go.AddComponent<engine::Light>();
    sun->SetType(engine::LightType::Directional);
    sun->SetColor(color);
    sun->SetIntensity(intensity);
    go.transform().SetEulerAngles(euler);
}

engine::Atmosphere& MapKit::Atmosphere() {
    // Reusing the component keeps one atmosphere on the root, so repeated calls adjust the same
    // settings.
    if (auto* atmosphere = root_.GetComponent<engine::Atmosphere>()) return *atmosphere;
    return *root_.AddComponent<engine::Atmosphere>();
}

}  // namespace content::maps
