#pragma once
// A grid of straight two-way roads: the asphalt and its painted lines, and
// the traffic lanes (one each way, driving on the right) chained through
// every junction, where a lane forks into every other direction but back.

#include <vector>

#include "content/maps/MapKit.h"

namespace traffic {
class RoadNetwork;
}

namespace content::maps {

struct RoadGrid {
    std::vector<float> xs;  // centre lines of the roads running north-south, ascending
    std::vector<float> zs;  // centre lines of the roads running east-west, ascending
    float width = 12;
    float laneOffset = 3;  // lane centre from the road centre
    float height = 0;      // the ground the roads lie on

    float minX() const { return xs.front() - width * 0.5f; }
    float maxX() const { return xs.back() + width * 0.5f; }
    float minZ() const { return zs.front() - width * 0.5f; }
    float maxZ() const { return zs.back() + width * 0.5f; }
};

struct RoadLook {
    std::shared_ptr<engine::Material> asphalt;     // junctions, and stretches without a marked road
    std::shared_ptr<engine::Material> markedRoad;  // stretches with their lines painted on ("road_markings"); optional
    std::shared_ptr<engine::Material> centreLine;  // a painted strip down the middle of each stretch; optional
};

// Draws the roads and returns their lanes (a RoadNetwork under the root).
traffic::RoadNetwork& BuildRoadGrid(MapKit& kit, const RoadGrid& grid, const RoadLook& look);

// A clockwise loop (seen from above) on the right-hand lanes of the rectangle
// of roads xs[west]..xs[east], zs[south]..zs[north], a point every `spacing`
// metres or closer.
std::vector<engine::Vector3> RingRoute(const RoadGrid& grid, size_t west, size_t east, size_t south, size_t north,
                                       float spacing = 40);

// A spot in the middle of every other stretch, on its right-hand lane.
std::vector<engine::Vector3> StretchMiddles(const RoadGrid& grid);

}  // namespace content::maps
