/*
 * Turns a map id into a finished map: BuildMap creates the root object, wraps it in a kit and
 * hands both kit and info to the builder for that id. The kit lives only for that build, while the
 * returned info keeps raw pointers to objects in the world.
 */
#include "content/maps/GameMaps.h"

#include <string>

#include "content/maps/MapBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshShapes.h"

namespace content::maps {

void FlatGround(MapKit& kit, float half, const std::string& texture, const engine::Color& color, float height) {
    kit.Visual("Ground", engine::shapes::Plane(half * 2, half * 2, 16), kit.Surface(texture, color), {{0, height, 0}});
    // Centring the 4 thick slab 2 below the height puts its top level with the drawn plane.
    MapKit::DriveOn(kit.Wall("GroundSlab", {{0, height - 2, 0}, {}, {half * 2, 4, half * 2}}));
}

float Variety(int a, int b) {
    // Unsigned arithmetic wraps on overflow, and negative inputs convert predictably, so equal
    // pairs always give equal results.
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 10007u) / 10007.0f;
}

MapInfo BuildMap(engine::World& world, MapId id) {
    MapInfo info;
    info.id = id;
    world.Construct([&] {
        engine::GameObject& root = world.CreateGameObject("Map_" + std::string(MapName(id)));
        info.root = &root;
        MapKit kit(world, root);
        switch (id) {
            case MapId::City:
                BuildCityMap(kit, info);
                break;
            case MapId::Snow:
                BuildSnowMap(kit, info);
                break;
            case MapId::Desert:
                BuildDesertMap(kit, info);
                break;
            case MapId::Stunt:
                BuildStuntMap(kit, info);
                break;
            case MapId::DriftArena:
                BuildDriftArenaMap(kit, info);
                break;
        }
    });
    return info;
}

}  // namespace content::maps
