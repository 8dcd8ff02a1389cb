// The drift arena: an open asphalt square ringed by tyre walls, with a cone
// slalom, two cone circles, a kerbed island in the middle, floodlights and a
// grandstand behind the north wall.

#include <cmath>
#include <vector>

#include "content/maps/MapBuilders.h"
#include "content/maps/MapProps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/MeshShapes.h"
#include "platform/vehicle/WaypointContainer.h"

namespace content::maps {
namespace {

using engine::Vector3;

// Half the side of the square, so the floor runs from -150 to 150 on x and z. The tyres, border,
// masts, stand and bounds are all placed from it, but the route, cones and circles use fixed
// coordinates and would not follow a change.
constexpr float kArenaEdge = 150;
constexpr float kTyre = 0.5f;  // radius

// One mesh of tyres two high along a wall from a to b.
std::shared_ptr<engine::Mesh> TyreStack(const engine::Mesh& tyre, const Vector3& a, const Vector3& b) {
    std::vector<engine::shapes::MeshPart> parts;
    const float length = glm::length(b - a);
    // One tyre per diameter: a 299 long side gives a count of 299. The points a and b must lie at
    // least one diameter apart, because count is also the divisor below.
    const int count = static_cast<int>(length / (2 * kTyre));
    // Running up to and including count puts a tyre on both ends, so this side gets 300 per level,
    // spaced exactly 1 apart.
    for (int n = 0; n <= count; ++n) {
        const Vector3 at = a + (b - a) * (static_cast<float>(n) / static_cast<float>(count));
        for (int level = 0; level < 2; ++level)
            parts.push_back({&tyre, glm::translate(engine::Matrix4(1), at + Vector3{0, 0.2f + 0.4f * level, 0})});
    }
    return engine::shapes::Combine("TyreWall", parts);
}

void TyreWalls(MapKit& kit) {
    engine::GameObject& group = kit.Group("TyreWalls");
    auto rubber = kit.Surface("barrier", {0.10f, 0.10f, 0.11f, 1});
    auto tyre = engine::shapes::Cylinder(kTyre, 0.4f, 10);
    // The tyres line the inside of the border wall; one box per side stops cars at them.
    const float e = kArenaEdge - kTyre;
    // Listed in order round the square, so each corner and the next one, wrapping from the last to
    // the first, make one side.
    const Vector3 corners[] = {{-e, 0, -e}, {e, 0, -e}, {e, 0, e}, {-e, 0, e}};
    for (int n = 0; n < 4; ++n) {
        const Vector3 a = corners[n], b = corners[(n + 1) % 4];
        kit.Visual("TyreWall", TyreStack(*tyre, a, b), rubber, {}, &group.transform());
        // Two of the sides run towards negative x or z, so abs keeps the box size positive. One
        // tyre diameter is added on both axes: a side along x becomes 299 + 1 = 300 long and 0 + 1
        // = 1 thick.
        const Vector3 span = glm::abs(b - a) + Vector3{2 * kTyre, 0, 2 * kTyre};
        kit.Wall("TyreWallStop", {(a + b) * 0.5f + Vector3{0, 0.5f, 0}, {}, {span.x, 1, span.z}}, &group.transform());
    }
}

// Painted circles round the cone rings, one mesh each.
void DriftCircles(MapKit& kit, engine::Transform& parent) {
    auto paint = kit.Surface("concrete", {0.96f, 0.96f, 0.96f, 1});
    constexpr int kSegments = 48;
    for (float cx : {-70.0f, 70.0f})
        for (float radius : {12.0f, 24.0f}) {
            std::vector<engine::shapes::MeshPart> parts;
            // Each segment is a straight box as long as its share of the circumference, plus 0.1
            // so that neighbours overlap and leave no gaps on the bend. Radius 12 gives about 1.57
            // + 0.1 = 1.67.
            const float length = 2 * 3.14159f * radius / kSegments + 0.1f;
            for (int n = 0; n < kSegments; ++n) {
                const float a = 2 * 3.14159f * static_cast<float>(n) / kSegments;
                engine::Matrix4 m = glm::translate(
                    engine::Matrix4(1), Vector3{cx + std::cos(a) * radius, 0.012f, 45 + std::sin(a) * radius});
                // Turning by -a points the box's x axis outwards from the centre and its z axis
                // along the circle. The scale comes last in the product and so acts first, making
                // 0.35 the line's width and length its run along the curve.
                m = glm::rotate(m, -a, Vector3{0, 1, 0});
                m = glm::scale(m, Vector3{0.35f, 0.01f, length});
                parts.push_back({kit.box().get(), m});
            }
            kit.Visual("DriftCircle", engine::shapes::Combine("DriftCircle", parts), paint, {}, &parent);
        }
}

void Cones(MapKit& kit) {
    engine::GameObject& group = kit.Group("Cones");
    // Thirteen cones, 15 apart, midway between the two lane lines painted at z -86 and -74.
    for (float x = -90; x <= 90; x += 15) TrafficCone(kit, {x, 0, -80}, group.transform());
    for (float cx : {-70.0f, 70.0f})
        for (int n = 0; n < 12; ++n) {
            // 0.5236 is a twelfth of a full turn in radians, so the cones close the ring evenly.
            // Their radius of 18 lies midway between the painted circles of 12 and 24.
            const float a = static_cast<float>(n) * 0.5236f;
            TrafficCone(kit, {cx + std::cos(a) * 18, 0, 45 + std::sin(a) * 18}, group.transform());
        }
}

void Island(MapKit& kit) {
    engine::GameObject& group = kit.Group("Island");
    auto kerb = kit.Surface("kerb", {0.86f, 0.16f, 0.14f, 1});
    auto grass = kit.Surface("grass", {0.30f, 0.50f, 0.26f, 1});
    MapKit::DriveOn(kit.Solid("IslandKerb", kerb, {{0, 0.1f, -10}, {}, {40, 0.2f, 20}}, &group.transform()));
    // The lawn spans y 0.19 to 0.23, so it sinks slightly into the kerb, whose top is at 0.2, and
    // leaves a rim of 0.8 showing on every side. It has no collider, so cars ride on the kerb box.
    kit.Visual("IslandLawn", kit.box(), grass, {{0, 0.21f, -10}, {}, {38.4f, 0.04f, 18.4f}}, &group.transform());
    // Apex kerbs inside the two cone circles.
    for (float cx : {-70.0f, 70.0f})
        MapKit::DriveOn(kit.Solid("ApexKerb", kerb, {{cx, 0.06f, 45}, {0, 45, 0}, {6, 0.12f, 6}}, &group.transform()));
}

void Floodlights(MapKit& kit) {
    engine::GameObject& group = kit.Group("Floodlights");
    auto post = kit.Surface("lamp_post", {0.40f, 0.42f, 0.46f, 1});
    // Same texture as the post, but the colour and the glow give it a material of its own. The
    // lamps only emit their colour; no light component is added here.
    auto lamp = kit.Surface("lamp_post", {1.0f, 0.98f, 0.90f, 1}, true);
    // Puts the masts at 156, beyond the border wall, whose outer face is at 150.6, and still on
    // the ground, which reaches 210.
    const float c = kArenaEdge + 6;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            kit.Visual("Mast", kit.cylinder(), post, {{sx * c, 12, sz * c}, {}, {0.8f, 24, 0.8f}}, &group.transform());
            kit.Visual("Lamps", kit.box(), lamp, {{sx * c, 24.5f, sz * c}, {0, 45, 0}, {4, 1.6f, 0.6f}},
                       &group.transform());
        }
}

void Grandstand(MapKit& kit) {
    engine::GameObject& group = kit.Group("Grandstand");
    auto seats = kit.Surface("concrete", {0.64f, 0.64f, 0.68f, 1});
    auto roof = kit.Surface("roof", {0.18f, 0.36f, 0.62f, 1});
    // Height grows by twice the rise of the centre, so every step stands on the ground: step 2 is
    // centred at y 3 and is 6 tall.
    for (int step = 0; step < 6; ++step)
        kit.Visual("Step", kit.box(), seats,
                   {{0, 0.6f + step * 1.2f, kArenaEdge + 6 + step * 1.6f}, {}, {120, 1.2f + step * 2.4f, 1.6f}},
                   &group.transform());
    kit.Visual("StandRoof", kit.box(), roof, {{0, 12.5f, kArenaEdge + 9}, {8, 0, 0}, {124, 0.4f, 12}},
               &group.transform());
}

}  // namespace

// Expects info.id and info.root to be set by BuildMap already. It leaves info.roads null, as the
// arena has no traffic lanes.
void BuildDriftArenaMap(MapKit& kit, MapInfo& info) {
    FlatGround(kit, kArenaEdge + 60, "asphalt", {0.20f, 0.20f, 0.22f, 1});
    // Painted lines: the start box and the slalom lane.
    auto paint = kit.Surface("road_markings", {0.95f, 0.95f, 0.95f, 1});
    engine::GameObject& lines = kit.Group("Lines");
    kit.Visual("StartLine", kit.box(), paint, {{0, 0.01f, -120}, {}, {30, 0.01f, 0.6f}}, &lines.transform());
    for (float z : {-86.0f, -74.0f})
        kit.Visual("SlalomLane", kit.box(), paint, {{0, 0.01f, z}, {}, {200, 0.01f, 0.3f}}, &lines.transform());
    DriftCircles(kit, lines.transform());
    TyreWalls(kit);
    Cones(kit);
    Island(kit);
    Floodlights(kit);
    Grandstand(kit);
    // The wall's inner face is at 150, exactly where the outer edge of the tyres ends.
    kit.Border({-kArenaEdge, 0, -kArenaEdge}, {kArenaEdge, 0, kArenaEdge}, 1.1f, 0.6f,
               kit.Surface("barrier", {0.92f, 0.22f, 0.18f, 1}));

    info.aiRoute = kit.Group("AiRoute").AddComponent<vehicle::WaypointContainer>();
    // Each of the four runs stops one step short of its far corner, because the next run starts
    // there. That gives 8 points a side and 32 in all without duplicates, and the last, (-120,
    // 90), leads back to the first, (-120, 120).
    for (float s = -120; s < 120; s += 30) info.aiRoute->points.push_back({s, 0, 120});
    for (float s = 120; s > -120; s -= 30) info.aiRoute->points.push_back({120, 0, s});
    for (float s = 120; s > -120; s -= 30) info.aiRoute->points.push_back({s, 0, -120});
    for (float s = -120; s < 120; s += 30) info.aiRoute->points.push_back({-120, 0, s});
    // The inner face of the tyre boxes, 150 - 1 = 149, rather than the border wall behind them.
    const float inside = kArenaEdge - 2 * kTyre;
    info.boundsMin = {-inside, 0, -inside};
    info.boundsMax = {inside, 40, inside};
    info.fallHeight = -10;
    info.grip = 1;
    for (float cx : {-70.0f, 70.0f})
        for (int n = 0; n < 4; ++n) {
            // Starts at 45 degrees and moves on by quarter turns. At radius 30 the coins lie
            // outside the larger painted circle.
            const float a = static_cast<float>(n) * 1.5708f + 0.785f;
            info.coinSpots.push_back({cx + std::cos(a) * 30, 0, 45 + std::sin(a) * 30});
        }
    // Starting half a gap off the cone grid puts each coin midway between two cones, -52.5 being
    // between -60 and -45. The step of 30 uses every second gap, giving five coins up to 67.5.
    for (float x = -52.5f; x < 90; x += 30) info.coinSpots.push_back({x, 0, -80});  // between the slalom cones
    info.speedCheckSpots = {{0, 0, -120}, {0, 0, 120}};

    kit.Sun({35, 60, 0}, {1.0f, 0.90f, 0.78f, 1}, 1.0f);
    engine::Atmosphere& air = kit.Atmosphere();
    air.ambientSky = {0.42f, 0.44f, 0.56f, 1};
    air.fogColor = {0.62f, 0.64f, 0.74f, 1};
    air.fogStart = 200;
    air.fogEnd = 700;
    air.skyZenith = {0.16f, 0.24f, 0.50f, 1};
    air.skyHorizon = {0.74f, 0.62f, 0.66f, 1};
}

}  // namespace content::maps
