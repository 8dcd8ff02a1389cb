/*
 * Turns a grid's centre lines into drawn asphalt, linked traffic lanes and points for other uses
 * of the same roads. BuildRoadGrid draws first, then lays a pair of lanes along each stretch while
 * noting their ends per junction, and links those ends once all stretches exist. RingRoute and
 * StretchMiddles work from the grid alone and place their points by the same right-hand rule:
 * eastbound lanes lie at -z of the centre line, northbound ones at +x.
 */
#include "content/maps/RoadGrid.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/traffic/RoadNetwork.h"

namespace content::maps {
namespace {

using engine::Vector3;

enum Heading { East, West, North, South };

constexpr Heading Opposite(Heading h) {
    switch (h) {
        case East:
            return West;
        case West:
            return East;
        case North:
            return South;
        case South:
            return North;
    }
    return h;
}

// Lane ends meeting at one crossing: `in` holds the last id of lanes that arrive, `out` the first
// id of lanes that leave. The heading is the direction of travel, not the side of the junction.
struct Junction {
    std::vector<std::pair<uint32_t, Heading>> in, out;
};

// Each stretch between junctions is one box, so its painted lines end at the
// junctions; the junctions themselves are plain asphalt.
void DrawRoads(MapKit& kit, const RoadGrid& grid, const RoadLook& look) {
    engine::GameObject& group = kit.Group("Roads");
    const float y = grid.height, w = grid.width;
    const auto& stretch = look.markedRoad ? look.markedRoad : look.asphalt;
    for (float x : grid.xs)
        for (float z : grid.zs)
            kit.Visual("Junction", kit.box(), look.asphalt, {{x, y + 0.012f, z}, {}, {w, 0.02f, w}},
                       &group.transform());
    auto draw = [&](const Vector3& centre, float length, bool alongX) {
        const Vector3 size = alongX ? Vector3{length, 0.02f, w} : Vector3{w, 0.02f, length};
        kit.Visual("Road", kit.box(), stretch, {centre + Vector3{0, y + 0.01f, 0}, {}, size}, &group.transform());
        if (look.centreLine)
            kit.Visual("CentreLine", kit.box(), look.centreLine,
                       {centre + Vector3{0, y + 0.026f, 0},
                        {},
                        alongX ? Vector3{length, 0.01f, 0.3f} : Vector3{0.3f, 0.01f, length}},
                       &group.transform());
    };
    // A stretch is the distance between two centre lines less one road width: roads at -200 and
    // -70, 10 wide, leave 120 m centred on -135.
    for (float z : grid.zs)
        for (size_t i = 0; i + 1 < grid.xs.size(); ++i)
            draw({(grid.xs[i] + grid.xs[i + 1]) * 0.5f, 0, z}, grid.xs[i + 1] - grid.xs[i] - w, true);
    for (float x : grid.xs)
        for (size_t j = 0; j + 1 < grid.zs.size(); ++j)
            draw({x, 0, (grid.zs[j] + grid.zs[j + 1]) * 0.5f}, grid.zs[j + 1] - grid.zs[j] - w, false);
}

}  // namespace

traffic::RoadNetwork& BuildRoadGrid(MapKit& kit, const RoadGrid& grid, const RoadLook& look) {
    DrawRoads(kit, grid, look);
    auto& roads = *kit.Group("RoadNetwork").AddComponent<traffic::RoadNetwork>();
    const size_t nx = grid.xs.size(), nz = grid.zs.size();
    std::vector<Junction> junctions(nx * nz);
    auto at = [&](size_t i, size_t j) -> Junction& { return junctions[j * nx + i]; };
    const float h = grid.width * 0.5f, lane = grid.laneOffset, y = grid.height;
    constexpr float kSpacing = 10;
    // Lays one lane from a to b and files its two ends under the junctions it joins, for the
    // linking pass below.
    auto laneBetween = [&](Junction& from, Junction& to, Vector3 a, Vector3 b, Heading heading) {
        auto [first, last] = roads.AddStraight(a, b, kSpacing);
        from.out.emplace_back(first, heading);
        to.in.emplace_back(last, heading);
    };
    for (size_t j = 0; j < nz; ++j)
        for (size_t i = 0; i + 1 < nx; ++i) {
            // Lanes stop at the junction's edges, half a road width from its centre; the links
            // made at the end bridge the crossing.
            const float x0 = grid.xs[i] + h, x1 = grid.xs[i + 1] - h, z = grid.zs[j];
            laneBetween(at(i, j), at(i + 1, j), {x0, y, z - lane}, {x1, y, z - lane}, East);
            laneBetween(at(i + 1, j), at(i, j), {x1, y, z + lane}, {x0, y, z + lane}, West);
        }
    for (size_t i = 0; i < nx; ++i)
        for (size_t j = 0; j + 1 < nz; ++j) {
            const float z0 = grid.zs[j] + h, z1 = grid.zs[j + 1] - h, x = grid.xs[i];
            laneBetween(at(i, j), at(i, j + 1), {x + lane, y, z0}, {x + lane, y, z1}, North);
            laneBetween(at(i, j + 1), at(i, j), {x - lane, y, z1}, {x - lane, y, z0}, South);
        }
    // Needs the lists complete, so it runs after both loops. A full crossing has 4 arrivals with 3
    // exits each, 12 links; a corner gives each arrival one exit, and a dead end gives none.
    for (const Junction& junction : junctions)
        for (auto [in, heading] : junction.in)
            for (auto [out, leaving] : junction.out)
                if (leaving != Opposite(heading)) roads.AddLane(in, out);
    return roads;
}

std::vector<Vector3> RingRoute(const RoadGrid& grid, size_t west, size_t east, size_t south, size_t north,
                               float spacing) {
    // Corners run north-west, north-east, south-east, south-west, pulled in by the lane offset to
    // lie on the inner lanes. The indices are not checked, and `spacing` must be above zero.
    const float lane = grid.laneOffset, y = grid.height;
    const std::array<Vector3, 4> corners{Vector3{grid.xs[west] + lane, y, grid.zs[north] - lane},
                                         Vector3{grid.xs[east] - lane, y, grid.zs[north] - lane},
                                         Vector3{grid.xs[east] - lane, y, grid.zs[south] + lane},
                                         Vector3{grid.xs[west] + lane, y, grid.zs[south] + lane}};
    std::vector<Vector3> points;
    for (size_t c = 0; c < corners.size(); ++c) {
        const Vector3 a = corners[c], b = corners[(c + 1) % corners.size()];
        // Rounding up keeps steps within `spacing`: a 395 m side at 40 gives 10 steps of 39.5 m.
        // At least one step keeps a zero-length side from vanishing.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / spacing)));
        // The end corner is left to the next side, so no corner appears twice and the loop closes
        // from the last point to the first.
        for (int s = 0; s < steps; ++s) points.push_back(a + (b - a) * (static_cast<float>(s) / steps));
    }
    return points;
}

std::vector<Vector3> StretchMiddles(const RoadGrid& grid) {
    std::vector<Vector3> spots;
    const float lane = grid.laneOffset, y = grid.height;
    // The count runs on across rows and into the second loop. With three stretches per row, the
    // first row takes stretches 0 and 2, the next takes 1, giving a chequered spread.
    int n = 0;
    for (float z : grid.zs)
        for (size_t i = 0; i + 1 < grid.xs.size(); ++i)
            if (n++ % 2 == 0) spots.push_back({(grid.xs[i] + grid.xs[i + 1]) * 0.5f, y, z - lane});
    for (float x : grid.xs)
        for (size_t j = 0; j + 1 < grid.zs.size(); ++j)
            if (n++ % 2 == 0) spots.push_back({x + lane, y, (grid.zs[j] + grid.zs[j + 1]) * 0.5f});
    return spots;
}

}  // namespace content::maps
