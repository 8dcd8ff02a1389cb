// The desert: a 3 x 3 grid of roads across rolling dunes, the central road
// running north through a canyon between rock walls, a dry lake bed with
// jump ramps, mesas and cacti, and rock walls round the edge.

#include <algorithm>
#include <array>
#include <cmath>

#include "content/maps/MapBuilders.h"
#include "content/maps/RoadGrid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Mesh.h"
#include "platform/vehicle/WaypointContainer.h"

namespace content::maps {
namespace {

using engine::Color;
using engine::Vector3;

constexpr std::array<float, 3> kDesertRoads{-250, 0, 250};
constexpr float kDesertRoadWidth = 12;
// 250 + 6 + 8 = 264, the inner line of the border. GroundHeight starts its hills 4 m beyond it.
constexpr float kDesertEdge = 250 + kDesertRoadWidth / 2 + 8;
constexpr float kGroundHalf = 320;
constexpr float kCell = 5;
// The canyon: the central road's northern stretch, between rock walls.
constexpr float kCanyonSouth = 30, kCanyonNorth = 225, kCanyonHalfWidth = 8;

// The edges lie 10 or 14 m from the road centres around the bed. GroundHeight is already 0 up to
// 14 m from a road, so switching the dunes off here leaves no step; an edge further in would make
// a cliff of up to 4.5 m.
bool InLakeBed(float x, float z) {
    return x > -240 && x < -14 && z > 14 && z < 240;
}

// Dunes rise away from the roads and the lake bed; beyond the edge they grow
// into high sand hills that close the view.
float GroundHeight(float x, float z) {
    float road = 1e9f;
    for (float r : kDesertRoads) road = std::min({road, std::abs(x - r), std::abs(z - r)});
    // 0 up to 14 m from the nearest road's centre, then rising to 1 at 38 m: at 26 m it is 12 / 24
    // = 0.5. This keeps the ground under the roads and their verges at exactly 0.
    const float clear = std::clamp((road - kDesertRoadWidth / 2 - 8) / 24, 0.0f, 1.0f);
    const float lake = InLakeBed(x, z) ? 0.0f : 1.0f;
    // Stays within 0 to 1, so dunes are at most 4.5 m high and never dip below road level.
    const float waves =
        0.5f + 0.5f * std::sin(x * 0.045f + 2 * std::sin(z * 0.021f)) * std::cos(z * 0.037f - x * 0.01f);
    float h = 4.5f * waves * clear * lake;
    const float outside = std::max(std::abs(x), std::abs(z)) - kDesertEdge - 4;
    // Not scaled by clear, so the hills also rise across the line of each road. The climb stops
    // after 40 m, adding between 10.8 and 18 m depending on the waves.
    if (outside > 0) h += std::min(outside, 40.0f) * 0.45f * (0.6f + 0.4f * waves);
    return h;
}

void Terrain(MapKit& kit) {
    // 640 / 5 + 1 = 129 points a side, one more than the 128 cells between them.
    const int n = static_cast<int>(kGroundHalf * 2 / kCell) + 1;
    std::vector<Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    vertices.reserve(static_cast<size_t>(n * n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = -kGroundHalf + static_cast<float>(i) * kCell,
                        z = -kGroundHalf + static_cast<float>(j) * kCell;
            vertices.push_back({x, GroundHeight(x, z), z});
            uvs.push_back({x / 10, z / 10});
        }
    // Three index lists over one set of vertices: flat and dunes split the cells by material,
    // while all keeps every triangle for the collider.
    std::vector<uint32_t> flat, dunes, all;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const auto a = static_cast<uint32_t>(j * n + i), b = a + 1, c = a + static_cast<uint32_t>(n), d = c + 1;
            // The highest corner decides for the whole cell, so a cell is never split between the
            // two materials and none is drawn twice.
            const float top = std::max({vertices[a].y, vertices[b].y, vertices[c].y, vertices[d].y});
            auto& into = top > 0.3f ? dunes : flat;
            // Counter-clockwise seen from above, so the faces look up.
            for (uint32_t v : {a, c, b, b, c, d}) {
                into.push_back(v);
                all.push_back(v);
            }
        }
    engine::GameObject& ground = kit.Visual("Ground", engine::Mesh::Create("DesertFlats", vertices, flat, {}, uvs),
                                            kit.Surface("sand", {0.86f, 0.72f, 0.50f, 1}), {});
    kit.Visual("Dunes", engine::Mesh::Create("DesertDunes", vertices, dunes, {}, uvs),
               kit.Surface("dune", {0.90f, 0.68f, 0.42f, 1}), {}, &ground.transform());
    // One collider for both meshes, so wheels meet no seam where the sand changes. The vertices
    // are moved away here, which is why this must follow both Mesh::Create calls.
    ground.AddComponent<engine::MeshCollider>()->SetMesh(std::move(vertices), std::move(all));
    MapKit::DriveOn(ground);
}

void Canyon(MapKit& kit) {
    engine::GameObject& group = kit.Group("Canyon");
    auto rock = kit.Surface("canyon_rock", {0.70f, 0.40f, 0.26f, 1});
    auto dark = kit.Surface("canyon_rock", {0.58f, 0.32f, 0.22f, 1});
    int n = 0;
    // Thirteen rows, from z 30 to 210. Each block is 17 m long on a 15 m step, so neighbours
    // overlap by 2 m and small turns open no gap.
    for (float z = kCanyonSouth; z < kCanyonNorth; z += 15, ++n)
        for (float side : {-1.0f, 1.0f}) {
            // The side enters as 0 or 1 so that facing walls differ in height and depth. The
            // jitter leaves it out, so both walls of a row turn by the same angle, up to 4
            // degrees.
            const float height = 14 + Variety(n, side > 0) * 14;
            const float depth = 10 + Variety(side > 0, n) * 6;
            const float jitter = (Variety(n * 3, 7) - 0.5f) * 8;
            // The inner face stays 8 m from the road's centre whatever the depth, 2 m clear of the
            // asphalt. Taking 1 off the height's centre sinks the foot 1 m into the ground.
            kit.Solid("RockWall", (n % 2) ? rock : dark,
                      {{side * (kCanyonHalfWidth + depth / 2), height / 2 - 1, z + 7.5f},
                       {0, jitter, 0},
                       {depth, height, 17}},
                      &group.transform());
        }
}

// The ramps can use one fixed height because they stand in the lake bed, where the ground is 0.
// Half of a 12 m ramp tilted 14 degrees rises 1.45 m, so with its centre at 1.2 the low end dips
// under the sand and leaves no lip.
void LakeBedJumps(MapKit& kit) {
    engine::GameObject& group = kit.Group("Jumps");
    auto ramp = kit.Surface("ramp", {0.95f, 0.60f, 0.16f, 1});
    // Three kickers in a line heading east, then two heading south.
    for (float x : {-200.0f, -140.0f, -80.0f})
        MapKit::DriveOn(kit.Solid("Jump", ramp, {{x, 1.2f, 125}, {-14, 90, 0}, {9, 0.5f, 12}}, &group.transform()));
    for (float z : {60.0f, 180.0f})
        MapKit::DriveOn(kit.Solid("Jump", ramp, {{-40, 1.2f, z}, {-14, 180, 0}, {9, 0.5f, 12}}, &group.transform()));
}

void Mesas(MapKit& kit) {
    engine::GameObject& group = kit.Group("Mesas");
    auto rock = kit.Surface("canyon_rock", {0.74f, 0.46f, 0.30f, 1});
    auto cactus = kit.Surface("tree_leaves", {0.30f, 0.50f, 0.26f, 1});
    const std::array<Vector3, 6> mesas{
        {{-150, 0, -130}, {130, 0, -150}, {150, 0, 120}, {-110, 0, -190}, {190, 0, -90}, {100, 0, 190}}};
    for (size_t n = 0; n < mesas.size(); ++n) {
        // Heights run from 12 to 28 m, measured from 0 rather than from the dune, so sand of up to
        // 4.5 m covers the foot.
        const float h = 12 + Variety(static_cast<int>(n), 3) * 16, w = 18 + Variety(3, static_cast<int>(n)) * 16;
        kit.Solid("Mesa", rock, {mesas[n] + Vector3{0, h / 2, 0}, {0, static_cast<float>(n) * 23, 0}, {w, h, w * 0.8f}},
                  &group.transform());
    }
    // Forty tries, not forty plants: a spot that falls in the lake bed, near a road or by the
    // canyon is dropped without another attempt.
    for (int n = 0; n < 40; ++n) {
        const float x = (Variety(n, 11) - 0.5f) * 480, z = (Variety(17, n) - 0.5f) * 480;
        // The deepest canyon wall reaches 8 + 16 = 24 m from the centre, so this keeps cacti out
        // of the rock.
        if (InLakeBed(x, z) || std::abs(x) < 24) continue;
        bool nearRoad = false;
        for (float r : kDesertRoads) nearRoad = nearRoad || std::abs(x - r) < 14 || std::abs(z - r) < 14;
        if (nearRoad) continue;
        // The plant is 4 m tall, so its centre goes 2 m above the dune's height at that spot.
        const float y = GroundHeight(x, z);
        engine::GameObject& plant = kit.Wall("Cactus", {{x, y + 2, z}, {}, {0.8f, 4, 0.8f}}, &group.transform());
        kit.Visual("Stem", kit.cylinder(), cactus, {{0, 0, 0}, {}, {0.7f, 4, 0.7f}}, &plant.transform());
        kit.Visual("Arm", kit.cylinder(), cactus, {{0.8f, 0.6f, 0}, {0, 0, 90}, {0.45f, 1.4f, 0.45f}},
                   &plant.transform());
    }
}

}  // namespace

// The terrain is shaped from the same kDesertRoads as the grid, so moving a road moves its flat
// strip too. The canyon, ramps, coins and speed checks have fixed positions and would need moving
// by hand.
void BuildDesertMap(MapKit& kit, MapInfo& info) {
    Terrain(kit);
    RoadGrid grid;
    grid.xs.assign(kDesertRoads.begin(), kDesertRoads.end());
    grid.zs.assign(kDesertRoads.begin(), kDesertRoads.end());
    grid.width = kDesertRoadWidth;
    info.roads = &BuildRoadGrid(kit, grid,
                                {kit.Surface("asphalt", {0.36f, 0.33f, 0.30f, 1}),
                                 kit.Surface("road_markings", {0.36f, 0.33f, 0.30f, 1}), nullptr});
    Canyon(kit);
    LakeBedJumps(kit);
    Mesas(kit);
    kit.Border({-kDesertEdge, 0, -kDesertEdge}, {kDesertEdge, 0, kDesertEdge}, 4, 4,
               kit.Surface("canyon_rock", {0.66f, 0.42f, 0.28f, 1}));

    info.aiRoute = kit.Group("AiRoute").AddComponent<vehicle::WaypointContainer>();
    // Indices 0 to 2 on both axes, so the route is the outer loop and stays out of the canyon.
    info.aiRoute->points = RingRoute(grid, 0, kDesertRoads.size() - 1, 0, kDesertRoads.size() - 1);
    info.boundsMin = {-kDesertEdge, 0, -kDesertEdge};
    info.boundsMax = {kDesertEdge, 60, kDesertEdge};
    info.fallHeight = -10;
    info.grip = 0.9f;
    // Assigned first, as it replaces the list; the spots pushed below would be lost if they came
    // before it.
    info.coinSpots = StretchMiddles(grid);
    for (float z : {50.0f, 110.0f, 170.0f}) info.coinSpots.push_back({-3, 0, z});      // down the canyon
    // Each is 30 m east of a ramp, at -200, -140 and -80, in the direction the ramps face.
    for (float x : {-170.0f, -110.0f, -50.0f}) info.coinSpots.push_back({x, 0, 125});  // after each jump
    info.speedCheckSpots = {{-125, 0, -253}, {125, 0, -253}, {253, 0, 125}, {-253, 0, -125}};

    kit.Sun({62, 140, 0}, {1.0f, 0.93f, 0.80f, 1}, 1.25f);
    engine::Atmosphere& air = kit.Atmosphere();
    air.ambientSky = {0.58f, 0.55f, 0.52f, 1};
    air.ambientGround = {0.42f, 0.32f, 0.22f, 1};
    // Close to the horizon colour set below, so that distant hills fade into the sky instead of
    // ending in a hard edge.
    air.fogColor = {0.90f, 0.80f, 0.66f, 1};
    air.fogStart = 160;
    air.fogEnd = 620;
    air.skyZenith = {0.28f, 0.52f, 0.82f, 1};
    air.skyHorizon = {0.92f, 0.84f, 0.70f, 1};
}

}  // namespace content::maps
