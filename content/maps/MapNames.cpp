#include "content/maps/GameMaps.h"

// Kept apart from the map builders: the level data loaders need the names
// without the scene, physics and render code behind the maps.
namespace content::maps {

std::string_view MapName(MapId id) {
    switch (id) {
        case MapId::City:
            return "city";
        case MapId::Snow:
            return "snow";
        case MapId::Desert:
            return "desert";
        case MapId::Stunt:
            return "stunt";
        case MapId::DriftArena:
            return "drift";
    }
    return "city";
}

std::optional<MapId> ParseMapName(std::string_view name) {
    for (MapId id : kAllMaps)
        if (MapName(id) == name) return id;
    return std::nullopt;
}

}  // namespace content::maps
