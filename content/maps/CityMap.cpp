// The city district: an 8 x 8 grid of two-way roads 80 m apart, with blocks
// of buildings on kerbed pavements, a plaza with a fountain in the middle,
// parks, car parks, street lamps at every corner and a wall round the edge.

#include <array>
#include <cmath>
#include <string>

#include "content/maps/MapBuilders.h"
#include "content/maps/MapProps.h"
#include "content/maps/RoadGrid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/MeshShapes.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/vehicle/WaypointContainer.h"

namespace content::maps {
namespace {

using engine::Color;
using engine::Vector3;

constexpr int kCityRoads = 8;
constexpr float kSpacing = 80;                                  // road centre to road centre
// Centres the grid on the origin: eight roads have seven gaps, so they run from -280 to 280 and
// the middle block is centred on 0, 0.
constexpr float kFirstRoad = -kSpacing * (kCityRoads - 1) / 2;  // -280
constexpr float kCityRoadWidth = 12;
constexpr float kCityBlock = kSpacing - kCityRoadWidth;  // 68: kerb to kerb
constexpr float kPavement = 4;
// 280 to the outer road's centre, 6 to its edge and 14 of verge make 300.
constexpr float kCityEdge = -kFirstRoad + kCityRoadWidth / 2 + 14;  // the border's inner face: 600 m across
constexpr float kKerbHeight = 0.16f;

enum class BlockKind { Buildings, Plaza, Park, Parking };

// i counts blocks along x and j along z, each 0 to 6, as there is one block fewer than roads.
// Block 3, 3 is the one centred on the origin, which AvenueTrees relies on when it leaves out
// trees beside the plaza.
BlockKind KindOf(int i, int j) {
    if (i == 3 && j == 3) return BlockKind::Plaza;
    if ((i == 1 && j == 5) || (i == 5 && j == 2) || (i == 2 && j == 0)) return BlockKind::Park;
    if ((i == 4 && j == 5) || (i == 1 && j == 2) || (i == 6 && j == 6)) return BlockKind::Parking;
    return BlockKind::Buildings;
}

// Index 0 gives -280, 3 gives -40, 4 gives 40 and 7 gives 280. The same positions serve both axes.
float RoadAt(int index) {
    return kFirstRoad + kSpacing * static_cast<float>(index);
}

// Half a spacing past road i and road j, at road level. The block builders add the kerb height
// themselves, so what they place stands on the slab.
Vector3 CityBlockCentre(int i, int j) {
    return {RoadAt(i) + kSpacing / 2, 0, RoadAt(j) + kSpacing / 2};
}

// The materials the block builders share, requested once and passed by reference. Two asks for the
// same surface name can differ in tint, as the six facades do.
struct CityLook {
    explicit CityLook(MapKit& kit)
        : kerb(kit.Surface("kerb", {0.72f, 0.72f, 0.70f, 1})),
          pavement(kit.Surface("pavement", {0.62f, 0.60f, 0.57f, 1})),
          grass(kit.Surface("grass", {0.34f, 0.52f, 0.28f, 1})),
          parking(kit.Surface("asphalt", {0.26f, 0.26f, 0.28f, 1})),
          lines(kit.Surface("road_markings", {0.92f, 0.92f, 0.88f, 1})),
          roof(kit.Surface("roof", {0.30f, 0.30f, 0.32f, 1})),
          concrete(kit.Surface("concrete", {0.70f, 0.69f, 0.66f, 1})),
          water(kit.Surface("water", {0.20f, 0.45f, 0.75f, 0.85f})) {
        const std::array<Color, 6> facades{{{0.78f, 0.42f, 0.34f, 1},
                                            {0.86f, 0.80f, 0.64f, 1},
                                            {0.52f, 0.62f, 0.76f, 1},
                                            {0.72f, 0.72f, 0.74f, 1},
                                            {0.60f, 0.48f, 0.40f, 1},
                                            {0.46f, 0.56f, 0.52f, 1}}};
        for (size_t n = 0; n < facades.size(); ++n) windows[n] = kit.Surface("building_windows", facades[n]);
    }
    std::shared_ptr<engine::Material> kerb, pavement, grass, parking, lines, roof, concrete, water;
    std::array<std::shared_ptr<engine::Material>, 6> windows;
};

// The centre is the middle of the footprint at ground level, so the box is lifted by half its
// height. The style wraps round the facade list, so a style of 6 uses the first facade again.
void Building(MapKit& kit, const CityLook& look, const Vector3& centre, const Vector3& size, int style,
              engine::Transform& parent) {
    engine::GameObject& building = kit.Solid("Building", look.windows[static_cast<size_t>(style) % look.windows.size()],
                                             {centre + Vector3{0, size.y / 2, 0}, {}, size}, &parent);
    // The roof is a child of a box scaled to the building's size, so its own scale is in fractions
    // of that box. Dividing by size.y cancels the height: on a 20 m building 0.6 / 20 is 0.03,
    // which comes back to 0.6 m thick.
    kit.Visual("Roof", kit.box(), look.roof, {{0, 0.5f, 0}, {}, {0.96f, 0.6f / size.y, 0.96f}}, &building.transform());
}

// Layout, heights and colours are worked out from the block's indices through Variety, whose
// result is used as a fraction from 0 to 1. Three layouts fill the 60 m square inside the
// pavement.
void BuildingBlock(MapKit& kit, const CityLook& look, int i, int j, engine::Transform& parent) {
    const Vector3 c = CityBlockCentre(i, j) + Vector3{0, kKerbHeight, 0};
    const float inner = kCityBlock - 2 * kPavement;  // 60
    const int style = static_cast<int>(Variety(i, j) * 3);
    // Heights run from 10 to 52 m before a layout adjusts them. The lot number is mixed into both
    // arguments so that buildings on one block differ.
    auto height = [&](int lot) { return 10 + Variety(i * 7 + lot, j * 13 - lot) * 42; };
    auto colour = [&](int lot) { return static_cast<int>(Variety(j + lot, i * 3) * 6); };
    if (style == 0) {  // four corner buildings round a courtyard
        // Lots are 28 m wide with centres 16 m out, so each covers 2 to 30 m from the middle: a 4
        // m gap between neighbours, and outer walls flush with the pavement's inner edge.
        const float lot = inner / 2 - 2;
        for (int n = 0; n < 4; ++n) {
            const float dx = (n % 2 ? 1.0f : -1.0f) * (lot / 2 + 2), dz = (n / 2 ? 1.0f : -1.0f) * (lot / 2 + 2);
            Building(kit, look, c + Vector3{dx, 0, dz}, {lot, height(n), lot}, colour(n), parent);
        }
    } else if (style == 1) {  // two long slabs
        // Each slab is 27 m deep and centred 16.5 m out, covering 3 to 30 m, which leaves a 6 m
        // alley between the two.
        const float depth = inner / 2 - 3;
        for (int n = 0; n < 2; ++n)
            Building(kit, look, c + Vector3{0, 0, (n ? 1.0f : -1.0f) * (depth / 2 + 3)},
                     {inner, height(n) * 0.8f, depth}, colour(n), parent);
    } else {  // a tower and two low wings
        // The tower covers -28 to 12 on both axes and stands 40 to 82 m tall. The first wing
        // starts at 11, so it overlaps the tower's corner by 1 m; the second starts at z 15, 3 m
        // clear of it.
        Building(kit, look, c + Vector3{-8, 0, -8}, {40, 30 + height(0), 40}, colour(0), parent);
        Building(kit, look, c + Vector3{20, 0, 20}, {18, 9 + height(1) * 0.3f, 18}, colour(1), parent);
        Building(kit, look, c + Vector3{-20, 0, 22}, {18, 12, 14}, colour(2), parent);
    }
}

void Park(MapKit& kit, const CityLook& look, int i, int j, engine::Transform& parent) {
    const Vector3 c = CityBlockCentre(i, j) + Vector3{0, kKerbHeight, 0};
    // The lawn's top is 0.04 above the slab. It has to stay above the pavement, whose top is 0.005
    // above the slab, or the grass would be hidden.
    kit.Visual("Lawn", kit.box(), look.grass,
               {c + Vector3{0, 0.02f, 0}, {}, {kCityBlock - 2 * kPavement, 0.04f, kCityBlock - 2 * kPavement}},
               &parent);
    for (int n = 0; n < 12; ++n) {
        // Offsets stay within 26 m of the centre, so trunks keep 4 m inside the edge of the 60 m
        // lawn. Trees may stand close together, as their spacing isn't checked.
        const float x = (Variety(i * 31 + n, j) - 0.5f) * 52, z = (Variety(j * 17 + n, i + n) - 0.5f) * 52;
        Tree(kit, c + Vector3{x, 0, z}, 0.9f + Variety(n, i + j) * 0.6f, parent);
    }
}

void Plaza(MapKit& kit, const CityLook& look, int i, int j, engine::Transform& parent) {
    const Vector3 c = CityBlockCentre(i, j) + Vector3{0, kKerbHeight, 0};
    kit.Solid("FountainRim", look.concrete, {c + Vector3{0, 0.4f, 0}, {}, {14, 0.8f, 14}}, &parent);
    // The rim is a solid block, not a hollow ring, so the water is a thin sheet lying across its
    // top at 0.8. Being 12.4 m wide on a 14 m rim, it leaves 0.8 m of concrete showing on each
    // side.
    kit.Visual("FountainWater", kit.box(), look.water, {c + Vector3{0, 0.82f, 0}, {}, {12.4f, 0.05f, 12.4f}}, &parent);
    kit.Solid("FountainColumn", look.concrete, {c + Vector3{0, 2, 0}, {}, {1.6f, 3, 1.6f}}, &parent);
    for (int n = 0; n < 8; ++n) {
        // The step is an eighth of a turn in radians, so eight trees close a ring of radius 24,
        // inside the 30 m the block has up to its pavement.
        const float a = static_cast<float>(n) * 0.785398f;
        Tree(kit, c + Vector3{std::cos(a) * 24, 0, std::sin(a) * 24}, 1.0f, parent);
    }
}

void CarPark(MapKit& kit, const CityLook& look, int i, int j, engine::Transform& parent) {
    const Vector3 c = CityBlockCentre(i, j) + Vector3{0, kKerbHeight, 0};
    kit.Visual("CarParkSurface", kit.box(), look.parking,
               {c + Vector3{0, 0.02f, 0}, {}, {kCityBlock - 2 * kPavement, 0.04f, kCityBlock - 2 * kPavement}},
               &parent);
    // Two rows of bays each side of a central aisle.
    for (int row : {-1, 1})
        for (int n = 0; n <= 20; ++n) {
            // 21 lines mark off 20 bays of 2.5 m, from -25 to 25. Each line is 5 m long and
            // centred 20 m from the middle, so the aisle between the rows is 35 m wide.
            const float x = -25 + static_cast<float>(n) * 2.5f;
            kit.Visual("Bay", kit.box(), look.lines,
                       {c + Vector3{x, 0.05f, static_cast<float>(row) * 20}, {}, {0.15f, 0.02f, 5}}, &parent);
        }
}

void Blocks(MapKit& kit, const CityLook& look) {
    engine::GameObject& group = kit.Group("Blocks");
    for (int i = 0; i < kCityRoads - 1; ++i)
        for (int j = 0; j < kCityRoads - 1; ++j) {
            // Road level, unlike the builders' own centres, so the kerb height is added by hand
            // for the slab and the lamps below.
            const Vector3 c = CityBlockCentre(i, j);
            // The kerb is the slab's rim; the pavement sits on it, a hand's width in.
            MapKit::DriveOn(kit.Solid("Kerb", look.kerb,
                                      {c + Vector3{0, kKerbHeight / 2, 0}, {}, {kCityBlock, kKerbHeight, kCityBlock}},
                                      &group.transform()));
            // Raised 0.005 so its top lies at 0.165 over the slab's 0.16; level tops would flicker
            // against each other. Being 0.6 m narrower, it leaves 0.3 m of kerb showing on each
            // side.
            kit.Visual(
                "Pavement", kit.box(), look.pavement,
                {c + Vector3{0, kKerbHeight / 2 + 0.005f, 0}, {}, {kCityBlock - 0.6f, kKerbHeight, kCityBlock - 0.6f}},
                &group.transform());
            // There is no default, so a new BlockKind without a case here leaves its blocks as
            // bare pavement.
            switch (KindOf(i, j)) {
                case BlockKind::Buildings:
                    BuildingBlock(kit, look, i, j, group.transform());
                    break;
                case BlockKind::Plaza:
                    Plaza(kit, look, i, j, group.transform());
                    break;
                case BlockKind::Park:
                    Park(kit, look, i, j, group.transform());
                    break;
                case BlockKind::Parking:
                    CarPark(kit, look, i, j, group.transform());
                    break;
            }
            // 34 - 1.2 = 32.8 m from the block's centre, so the lamp posts stand on the pavement
            // just inside the kerb.
            const float k = kCityBlock / 2 - 1.2f;
            engine::GameObject& lamps = kit.Group("Lamps", &group.transform());
            for (int corner = 0; corner < 4; ++corner) {
                // The low bit of the corner picks the x side and the high bit the z side: 0 is (-,
                // -), 1 is (+, -), 2 is (-, +) and 3 is (+, +). The yaw below follows z alone, so
                // lamps lean over the roads that run along x.
                const float sx = corner % 2 ? 1.0f : -1.0f, sz = corner / 2 ? 1.0f : -1.0f;
                // Each lamp leans out over the road beside it.
                StreetLamp(kit, c + Vector3{sx * k, kKerbHeight, sz * k}, corner / 2 ? 0.0f : 180.0f,
                           lamps.transform());
            }
        }
}

// Zebra crossings on every road into every junction, one mesh for the city.
void Crossings(MapKit& kit, const RoadGrid& grid) {
    std::vector<engine::shapes::MeshPart> stripes;
    // The stripes are centred 8.5 m from the junction's centre and 3 m long, covering 7 to 10 m,
    // which starts 1 m beyond the crossing road's edge.
    const float w = grid.width, out = w / 2 + 2.5f;
    // alongX turns the stripe's long side to run with the road it lies on. The parts only borrow
    // the kit's box by raw pointer, which Combine reads below.
    auto stripe = [&](float x, float z, bool alongX) {
        const Vector3 size = alongX ? Vector3{3, 0.01f, 0.6f} : Vector3{0.6f, 0.01f, 3};
        stripes.push_back({kit.box().get(), glm::scale(glm::translate(engine::Matrix4(1), {x, 0.026f, z}), size)});
    };
    for (size_t i = 0; i < grid.xs.size(); ++i)
        for (size_t j = 0; j < grid.zs.size(); ++j) {
            const float x = grid.xs[i], z = grid.zs[j];
            // On a 12 m road this gives seven stripes, from -5 to 4.6 in steps of 1.6; the next,
            // at 6.2, would lie past the road's edge.
            for (float across = -w / 2 + 1; across < w / 2 - 0.5f; across += 1.6f) {
                // Roads end at the outermost junctions, so each arm is drawn only where a
                // neighbour exists on that side. A corner junction gets two crossings, an inner
                // one four.
                if (i + 1 < grid.xs.size()) stripe(x + out, z + across, true);
                if (i > 0) stripe(x - out, z + across, true);
                if (j + 1 < grid.zs.size()) stripe(x + across, z + out, false);
                if (j > 0) stripe(x + across, z - out, false);
            }
        }
    kit.Visual("Crossings", engine::shapes::Combine("Crossings", stripes),
               kit.Surface("concrete", {0.93f, 0.93f, 0.90f, 1}), {});
}

// Plane trees along the two avenues either side of the plaza.
void AvenueTrees(MapKit& kit) {
    engine::GameObject& group = kit.Group("AvenueTrees");
    for (float avenue : {RoadAt(3), RoadAt(4)})
        for (int j = 0; j < kCityRoads - 1; ++j)
            for (float along : {-20.0f, 0.0f, 20.0f})
                for (float side : {-1.0f, 1.0f}) {
                    // Three trees per block, at its middle and 20 m either way, which keeps them
                    // clear of the junctions.
                    const float z = RoadAt(j) + kSpacing / 2 + along;
                    // Both avenues, at -40 and 40, pass the distance test, and a negative product
                    // means the side facing the origin. Only the plaza's block has trees with z
                    // within 34, so six are skipped; the next block's nearest stands at 60.
                    if (std::abs(z) < 34 && std::abs(avenue) < 50 && side * avenue < 0) continue;  // the plaza's own
                    Tree(kit, {avenue + side * (kCityRoadWidth / 2 + 2.2f), kKerbHeight, z}, 0.8f, group.transform());
                }
}

// Lamps along the outer side of the edge roads, leaning over them, each
// midway between a junction and the middle of a stretch.
void EdgeLamps(MapKit& kit) {
    engine::GameObject& group = kit.Group("EdgeLamps");
    // 280 + 6 + 1.5 = 287.5, just off the outer road's edge and well inside the wall at 300.
    const float out = -kFirstRoad + kCityRoadWidth / 2 + 1.5f;
    // Starts at -260 and steps by 40 to 260, giving 14 lamps a side. Junctions lie at -280, -200
    // and so on with middles at -240, so each lamp is 20 m from both.
    for (float along = kFirstRoad + kSpacing / 4; along < -kFirstRoad; along += kSpacing / 2) {
        StreetLamp(kit, {along, 0, out}, 180, group.transform());
        StreetLamp(kit, {along, 0, -out}, 0, group.transform());
        StreetLamp(kit, {out, 0, along}, 270, group.transform());
        StreetLamp(kit, {-out, 0, along}, 90, group.transform());
    }
}

// Behind the wall: a ring of pavement and tall buildings, so the edge of the
// district looks like more city rather than the end of the world.
void Outskirts(MapKit& kit, const CityLook& look) {
    engine::GameObject& group = kit.Group("Outskirts");
    // The far buildings are 24 m deep and centred at 316, so they begin at 304, behind the wall at
    // 300.
    const float ring = kCityEdge + 2 + 14;
    for (int side = 0; side < 4; ++side)
        for (int n = 0; n < 16; ++n) {
            // Centres run from -280 to 320, and 24 m buildings at a 40 m step leave gaps of 16 m.
            const float along = -300 + static_cast<float>(n) * 40 + 20;
            const float h = 18 + Variety(side, n) * 40;
            const Vector3 at = side == 0   ? Vector3{along, 0, ring}
                               : side == 1 ? Vector3{along, 0, -ring}
                               : side == 2 ? Vector3{ring, 0, along}
                                           : Vector3{-ring, 0, along};
            kit.Visual("FarBuilding", kit.box(), look.windows[static_cast<size_t>(n + side) % look.windows.size()],
                       {at + Vector3{0, h / 2, 0}, {}, {24, h, 24}}, &group.transform());
        }
}

}  // namespace

// Fills the kit with the scenery and info with what play needs. The grid must be complete before
// BuildRoadGrid, Crossings, RingRoute and StretchMiddles read it.
void BuildCityMap(MapKit& kit, MapInfo& info) {
    // Reaches 360 m from the centre, beyond the outskirts' far faces at 328, so those buildings
    // don't stand over nothing.
    FlatGround(kit, kCityEdge + 60, "grass", {0.30f, 0.42f, 0.26f, 1});
    CityLook look(kit);
    RoadGrid grid;
    for (int n = 0; n < kCityRoads; ++n) {
        grid.xs.push_back(RoadAt(n));
        grid.zs.push_back(RoadAt(n));
    }
    grid.width = kCityRoadWidth;
    // A quarter of the 12 m width, which is the middle of a lane. The speed-check spots below use
    // the same 3 m from the road's centre.
    grid.laneOffset = 3;
    // The strip between the outer roads and the wall is pavement too.
    kit.Visual("EdgePavement", kit.box(), look.pavement, {{0, 0.005f, 0}, {}, {kCityEdge * 2, 0.01f, kCityEdge * 2}});
    info.roads = &BuildRoadGrid(kit, grid,
                                {kit.Surface("asphalt", {0.22f, 0.22f, 0.24f, 1}),
                                 kit.Surface("road_markings", {0.22f, 0.22f, 0.24f, 1}), nullptr});
    Crossings(kit, grid);
    Blocks(kit, look);
    AvenueTrees(kit);
    EdgeLamps(kit);
    Outskirts(kit, look);
    kit.Border({-kCityEdge, 0, -kCityEdge}, {kCityEdge, 0, kCityEdge}, 1.2f, 1.0f,
               kit.Surface("barrier", {0.82f, 0.80f, 0.76f, 1}));

    info.aiRoute = kit.Group("AiRoute").AddComponent<vehicle::WaypointContainer>();
    // Takes roads 1 to 6 on both axes, a square from -200 to 200, so the route keeps one road in
    // from the edge.
    info.aiRoute->points = RingRoute(grid, 1, kCityRoads - 2, 1, kCityRoads - 2);
    info.boundsMin = {-kCityEdge, 0, -kCityEdge};
    info.boundsMax = {kCityEdge, 80, kCityEdge};
    info.fallHeight = -10;
    info.grip = 1;
    info.coinSpots = StretchMiddles(grid);
    // Mid-way along the edge roads and the avenues beside the plaza.
    info.speedCheckSpots = {{0, 0, RoadAt(0) - 3},    {0, 0, RoadAt(kCityRoads - 1) + 3},
                            {RoadAt(0) + 3, 0, 0},    {RoadAt(kCityRoads - 1) - 3, 0, 0},
                            {RoadAt(3) + 3, 0, -160}, {RoadAt(4) - 3, 0, 160}};

    kit.Sun({48, -35, 0}, {1, 0.95f, 0.86f, 1}, 1.1f);
    engine::Atmosphere& air = kit.Atmosphere();
    air.fogColor = {0.72f, 0.78f, 0.86f, 1};
    // Fog thickens from 200 m and is complete at 700, a little over the 600 m between opposite
    // walls.
    air.fogStart = 200;
    air.fogEnd = 700;
}

}  // namespace content::maps
