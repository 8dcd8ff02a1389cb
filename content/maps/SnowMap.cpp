// The snowy village: a 4 x 4 grid of snow-covered roads round a frozen lake,
// wooden houses under white roofs, pine forests, snowbanks at the edge and
// snow falling. Tyres grip little here.

#include <array>
#include <cmath>

#include "content/maps/MapBuilders.h"
#include "content/maps/MapProps.h"
#include "content/maps/RoadGrid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/ParticleSystem.h"
#include "platform/vehicle/WaypointContainer.h"

namespace content::maps {
namespace {

using engine::Color;
using engine::Vector3;

// Must stay ascending: block centres, road stretches and the outer ring are all derived from
// neighbouring or end entries.
constexpr std::array<float, 4> kSnowRoads{-200, -70, 70, 200};
constexpr float kSnowRoadWidth = 10;
// Half the map's side: 200 to the outer centre line, 5 to the road's edge and 7 of verge make 212.
constexpr float kSnowEdge = 200 + kSnowRoadWidth / 2 + 7;

// Four roads enclose three blocks each way, so i and j run from 0 to 2. Block (0, 0) is centred on
// (-135, -135), block (1, 1) on the origin.
Vector3 SnowBlockCentre(size_t i, size_t j) {
    return {(kSnowRoads[i] + kSnowRoads[i + 1]) / 2, 0, (kSnowRoads[j] + kSnowRoads[j + 1]) / 2};
}

void House(MapKit& kit, const Vector3& at, float yaw, int style, engine::Transform& parent) {
    const std::array<Color, 3> walls{{{0.55f, 0.34f, 0.22f, 1}, {0.72f, 0.28f, 0.22f, 1}, {0.80f, 0.72f, 0.55f, 1}}};
    engine::GameObject& house = kit.Group("House", &parent);
    house.transform().SetLocalPosition(at);
    house.transform().SetLocalEulerAngles({0, yaw, 0});
    // The remainder keeps any growing `style` within the three wall colours, so callers can pass a
    // running count.
    kit.Solid("Walls", kit.Surface("building_windows", walls[static_cast<size_t>(style) % 3]),
              {{0, 3.5f, 0}, {}, {14, 7, 10}}, &house.transform());
    // Tilted by 35 degrees, a 6.7 m slab covers about 5.5 m across and rises 3.8 m. It therefore
    // starts level with the wall tops at 7 m, half a metre outside them, and meets its twin at the
    // ridge near 10.8 m.
    auto roof = kit.Surface("roof", {0.92f, 0.94f, 0.98f, 1});
    // A pitched roof: two slabs leaning on each other, eaves just past the walls.
    for (float side : {-1.0f, 1.0f})
        kit.Visual("Roof", kit.box(), roof, {{0, 8.92f, side * 2.75f}, {side * 35, 0, 0}, {15, 0.3f, 6.7f}},
                   &house.transform());
}

void Snowman(MapKit& kit, const Vector3& at, engine::Transform& parent) {
    auto snow = kit.Surface("snow", {0.97f, 0.98f, 1.0f, 1});
    // The collider is one box from the ground to 2.8 m, so the head, which reaches about 3.45 m,
    // rises above it.
    engine::GameObject& man = kit.Wall("Snowman", {at + Vector3{0, 1.4f, 0}, {}, {1.8f, 2.8f, 1.8f}}, &parent);
    kit.Visual("Base", kit.sphere(), snow, {{0, -0.6f, 0}, {}, Vector3{2.2f}}, &man.transform());
    kit.Visual("Body", kit.sphere(), snow, {{0, 0.6f, 0}, {}, Vector3{1.6f}}, &man.transform());
    kit.Visual("Head", kit.sphere(), snow, {{0, 1.55f, 0}, {}, Vector3{1.0f}}, &man.transform());
    // A quarter turn about x lays the cone along +z, so the snowman looks that way.
    kit.Visual("Nose", kit.cone(), kit.Surface("cone", {1.0f, 0.5f, 0.1f, 1}),
               {{0, 1.55f, 0.6f}, {90, 0, 0}, {0.16f, 0.4f, 0.16f}}, &man.transform());
}

// Two rows of houses facing a lamp-lit street, a snowman on the green.
void Village(MapKit& kit, size_t i, size_t j, engine::Transform& parent) {
    const Vector3 c = SnowBlockCentre(i, j);
    int n = 0;
    for (float dx : {-42.0f, -14.0f, 14.0f, 42.0f})
        for (float dz : {-30.0f, 30.0f}) {
            // The far row is turned by 180 degrees so both rows face the middle. Adding n to the
            // block's indices changes the wall colour from one house to the next.
            House(kit, c + Vector3{dx, 0, dz}, dz > 0 ? 180.0f : 0.0f, static_cast<int>(i + j) + n, parent);
            Pine(kit, c + Vector3{dx + 7, 0, dz * 1.6f}, 0.8f, true, parent);
            ++n;
        }
    // The lamps stand midway between the houses' x positions, with their arms toward the row at
    // -z.
    for (float dx : {-28.0f, 0.0f, 28.0f}) StreetLamp(kit, c + Vector3{dx, 0, -8}, 180, parent);
    Snowman(kit, c + Vector3{6, 0, 4}, parent);
}

void Forest(MapKit& kit, size_t i, size_t j, engine::Transform& parent) {
    const Vector3 c = SnowBlockCentre(i, j);
    // Gives each block its own number, so forests do not repeat one another's layout.
    const int seed = static_cast<int>(i * 5 + j);
    for (int n = 0; n < 40; ++n) {
        // With Variety between 0 and 1, trees fall within 52 m of the centre, clear of the road
        // edge 60 m away in the narrower blocks. Overlaps between trees are not checked.
        const float x = (Variety(seed * 41 + n, n) - 0.5f) * 104, z = (Variety(n * 7, seed * 29 - n) - 0.5f) * 104;
        Pine(kit, c + Vector3{x, 0, z}, 0.9f + Variety(n, seed) * 0.8f, Variety(seed, n * 3) < 0.7f, parent);
    }
}

void FrozenLake(MapKit& kit, engine::Transform& parent) {
    const Vector3 c = SnowBlockCentre(1, 1);
    // The ice is drawn without a collider of its own, its top 0.04 above the ground.
    kit.Visual("Lake", kit.box(), kit.Surface("ice", {0.70f, 0.84f, 0.94f, 1}),
               {c + Vector3{0, 0.02f, 0}, {}, {96, 0.04f, 96}}, &parent);
    auto bank = kit.Surface("snow", {0.94f, 0.96f, 1.0f, 1});
    for (int n = 0; n < 10; ++n) {
        // 0.628 radians is about 36 degrees, so ten drifts close the ring. The yaw is negated
        // because it turns from +z toward +x while this angle runs from +x toward +z; each drift's
        // 14 m side then lies along the ring.
        const float a = static_cast<float>(n) * 0.628f;
        kit.Solid("Snowdrift", bank,
                  {c + Vector3{std::cos(a) * 54, 0.5f, std::sin(a) * 54}, {0, -a * 57.3f, 0}, {6, 1.4f, 14}}, &parent);
    }
}

void SnowFall(MapKit& kit) {
    engine::GameObject& snow = kit.Group("SnowFall");
    snow.transform().SetLocalPosition({0, 12, 0});
    auto* particles = snow.AddComponent<engine::ParticleSystem>();
    particles->effect = engine::ParticleEffect::Snow;
    particles->maxParticles = 1500;
    particles->startSize = 0.12f;
    particles->startSpeed = 1.5f;
    particles->startColor = {1, 1, 1, 0.9f};
    particles->shapeSize = {80, 24, 80};  // the flakes fall round the camera within this box
    particles->SetLoop(true);
    particles->SetDuration(10);
    particles->SetStartLifetime(8);
    particles->SetPlayOnAwake(true);
}

}  // namespace

void BuildSnowMap(MapKit& kit, MapInfo& info) {
    // The ground reaches 272 m, beyond the outermost far pines at up to 248 m.
    FlatGround(kit, kSnowEdge + 60, "snow", {0.93f, 0.95f, 0.99f, 1});
    RoadGrid grid;
    grid.xs.assign(kSnowRoads.begin(), kSnowRoads.end());
    grid.zs.assign(kSnowRoads.begin(), kSnowRoads.end());
    grid.width = kSnowRoadWidth;
    grid.laneOffset = 2.5f;
    // With no marked road given, the stretches fall back to plain asphalt and the separate centre
    // line supplies the paint.
    info.roads = &BuildRoadGrid(kit, grid,
                                {kit.Surface("asphalt", {0.58f, 0.61f, 0.66f, 1}), nullptr,
                                 kit.Surface("road_markings", {0.86f, 0.82f, 0.56f, 1})});
    engine::GameObject& blocks = kit.Group("Blocks");
    for (size_t i = 0; i + 1 < kSnowRoads.size(); ++i)
        for (size_t j = 0; j + 1 < kSnowRoads.size(); ++j) {
            // The middle block also has an even sum, so it must be tested first or it would become
            // a village. The rest give four villages at the corners and four forests between them.
            if (i == 1 && j == 1)
                FrozenLake(kit, blocks.transform());
            else if ((i + j) % 2 == 0)
                Village(kit, i, j, blocks.transform());
            else
                Forest(kit, i, j, blocks.transform());
        }
    // Beyond the snowbanks, forest to the horizon on every side.
    engine::GameObject& far = kit.Group("FarForest");
    // Counts across all four sides, so each of the 120 pines gets its own Variety input: 30
    // positions along, four sides each.
    int n = 0;
    for (float along = -kSnowEdge - 20; along <= kSnowEdge + 20; along += 16)
        for (int side = 0; side < 4; ++side, ++n) {
            // Scatters the trees between 222 and 248 m from the centre, outside the border at 212
            // m.
            const float out = kSnowEdge + 10 + Variety(n, 5) * 26;
            const Vector3 at = side == 0   ? Vector3{along, 0, out}
                               : side == 1 ? Vector3{along, 0, -out}
                               : side == 2 ? Vector3{out, 0, along}
                                           : Vector3{-out, 0, along};
            Pine(kit, at, 1.6f + Variety(n, 9), true, far.transform());
        }
    kit.Border({-kSnowEdge, 0, -kSnowEdge}, {kSnowEdge, 0, kSnowEdge}, 2.5f, 3.0f,
               kit.Surface("snow", {0.90f, 0.93f, 0.98f, 1}));
    SnowFall(kit);

    info.aiRoute = kit.Group("AiRoute").AddComponent<vehicle::WaypointContainer>();
    // First and last index on both axes select the outer roads, so the route circles the whole
    // village.
    info.aiRoute->points = RingRoute(grid, 0, kSnowRoads.size() - 1, 0, kSnowRoads.size() - 1);
    info.boundsMin = {-kSnowEdge, 0, -kSnowEdge};
    info.boundsMax = {kSnowEdge, 60, kSnowEdge};
    // Lies below the flat ground at 0, so a car on the map stays above it.
    info.fallHeight = -10;
    info.grip = 0.6f;
    info.coinSpots = StretchMiddles(grid);
    // The middles of the southern and northern roads, on their outer lanes. The 2.5 repeats
    // grid.laneOffset, so the two must change together.
    info.speedCheckSpots = {{0, 0, kSnowRoads.front() - 2.5f}, {0, 0, kSnowRoads.back() + 2.5f}};

    kit.Sun({30, 20, 0}, {0.92f, 0.94f, 1.0f, 1}, 0.9f);
    engine::Atmosphere& air = kit.Atmosphere();
    air.ambientSky = {0.62f, 0.66f, 0.74f, 1};
    air.ambientGround = {0.50f, 0.52f, 0.56f, 1};
    air.fogColor = {0.84f, 0.87f, 0.92f, 1};
    air.fogStart = 60;
    // Shorter than the 424 m from border to border, so the far side is lost in fog.
    air.fogEnd = 360;
    air.skyZenith = {0.58f, 0.64f, 0.74f, 1};
    air.skyHorizon = {0.86f, 0.88f, 0.92f, 1};
    air.cloudCover = 0.9f;
}

}  // namespace content::maps
