#pragma once
// The building blocks every map is made of: shared meshes, materials by
// texture name, visible props, static solids and invisible walls, the border,
// the sun and the atmosphere. One kit per map build, so meshes and materials
// are shared by every object of the map (the renderer instances them).

#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {
class Atmosphere;
class Material;
class Mesh;
}  // namespace engine

namespace content::maps {

struct Place {
    engine::Vector3 position{0};
    engine::Vector3 euler{0};
    engine::Vector3 scale{1};  // for boxes: the full size
};

class MapKit {
public:
    MapKit(engine::World& world, engine::GameObject& root);

    engine::World& world() const { return world_; }
    engine::GameObject& root() const { return root_; }

    const std::shared_ptr<engine::Mesh>& box() const { return box_; }
    const std::shared_ptr<engine::Mesh>& cylinder() const { return cylinder_; }
    const std::shared_ptr<engine::Mesh>& cone() const { return cone_; }
    const std::shared_ptr<engine::Mesh>& sphere() const { return sphere_; }

    // A material showing the texture `texture` tinted `color`; one per pair,
    // so objects with the same look share it. `glows` makes it emit its colour.
    std::shared_ptr<engine::Material> Surface(const std::string& texture, const engine::Color& color,
                                              bool glows = false);

    // An empty object to group others under (the root when `parent` is null).
    engine::GameObject& Group(std::string name, engine::Transform* parent = nullptr);
    // A mesh drawn with `material`, without a collider.
    engine::GameObject& Visual(std::string name, const std::shared_ptr<engine::Mesh>& mesh,
                               const std::shared_ptr<engine::Material>& material, const Place& place,
                               engine::Transform* parent = nullptr);
    // A drawn box with a matching static box collider.
    engine::GameObject& Solid(std::string name, const std::shared_ptr<engine::Material>& material, const Place& place,
                              engine::Transform* parent = nullptr);
    // An invisible static box collider.
    engine::GameObject& Wall(std::string name, const Place& place, engine::Transform* parent = nullptr);

    // Tags what cars drive on, so touching it does not end a drift.
    static engine::GameObject& DriveOn(engine::GameObject& surface);
    static constexpr const char* kDriveOnTag = "DriftOK";
    // Props a car knocks over: kinematic until hit ("RigidKine"), when the
    // drift scorer frees them.
    static constexpr const char* kKnockOverTag = "RigidKine";

    // Walls of `height` and `thickness` standing just outside the rectangle
    // min..max (x and z; their base at min.y), drawn with `material`; they
    // reach up `height` and an invisible collider above stops jumps over them.
    void Border(const engine::Vector3& min, const engine::Vector3& max, float height, float thickness,
                const std::shared_ptr<engine::Material>& material);

    // A directional light pointing along `euler` (pitch, yaw).
    void Sun(const engine::Vector3& euler, const engine::Color& color, float intensity);
    engine::Atmosphere& Atmosphere();

private:
    engine::World& world_;
    engine::GameObject& root_;
    std::shared_ptr<engine::Mesh> box_, cylinder_, cone_, sphere_;
    std::map<std::string, std::shared_ptr<engine::Material>> materials_;
};

}  // namespace content::maps
