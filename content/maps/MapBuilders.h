#pragma once
// One builder per map, each filling in the map's root (given in the kit) and
// the MapInfo fields it owns: roads, route, bounds, fall height, grip and
// spots. Shared helpers of the builders follow.

#include "content/maps/GameMaps.h"
#include "content/maps/MapKit.h"

namespace content::maps {

void BuildCityMap(MapKit& kit, MapInfo& info);
void BuildSnowMap(MapKit& kit, MapInfo& info);
void BuildDesertMap(MapKit& kit, MapInfo& info);
void BuildStuntMap(MapKit& kit, MapInfo& info);
void BuildDriftArenaMap(MapKit& kit, MapInfo& info);

// A flat ground of `texture` over the square of half side `half`: drawn on
// y = `height` with a thick static slab under it.
void FlatGround(MapKit& kit, float half, const std::string& texture, const engine::Color& color, float height = 0);

// A small stable hash of two integers, in [0, 1): deterministic variety.
float Variety(int a, int b);

}  // namespace content::maps
