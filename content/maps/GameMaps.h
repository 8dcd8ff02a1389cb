#pragma once
// The five maps levels are played on, each built procedurally into the
// current scene: the city district, the snowy village, the desert with its
// canyon, the stunt course in the air and the drift arena.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace traffic {
class RoadNetwork;
}

namespace vehicle {
class WaypointContainer;
}

namespace content::maps {

enum class MapId { City, Snow, Desert, Stunt, DriftArena };
inline constexpr MapId kAllMaps[] = {MapId::City, MapId::Snow, MapId::Desert, MapId::Stunt, MapId::DriftArena};

std::string_view MapName(MapId);  // "city" "snow" "desert" "stunt" "drift"
std::optional<MapId> ParseMapName(std::string_view);

struct MapInfo {
    MapId id{};
    engine::GameObject* root = nullptr;             // everything of the map hangs here
    traffic::RoadNetwork* roads = nullptr;          // traffic lanes; null where none
    vehicle::WaypointContainer* aiRoute = nullptr;  // a loop that AI and police cars follow
    engine::Vector3 boundsMin{}, boundsMax{};       // the drivable area inside the border
    float fallHeight = -20;                         // below this a car or walker is put back
    float grip = 1;                                 // tyre grip multiplier (snow < 1)
    // Places on the drivable surface the scene may use: coin pickups along
    // the roads and tracks, and speed-check gates on long straights.
    std::vector<engine::Vector3> coinSpots;
    std::vector<engine::Vector3> speedCheckSpots;
};

// Adds the map to the current scene: ground, roads, buildings and props, the
// border (kerbs, barriers or walls at every edge), the sun light,
// sky/fog/ambient (an engine::Atmosphere on the root), weather. No cars, no
// characters, no cameras, no HUD: the scene builder adds those.
MapInfo BuildMap(engine::World& world, MapId id);

}  // namespace content::maps
