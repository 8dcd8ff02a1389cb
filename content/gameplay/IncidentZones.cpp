// Coins, gates, zones, reset points, props and the start countdown.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/gameplay/GlowMaterial.h"
#include "content/gameplay/IncidentBuilder.h"
#include "content/garage/Solids.h"
#include "content/ui/UiBuilders.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Image.h"
#include "game/gameplay/Countdownforrace.h"
#include "game/gameplay/Forwater.h"
#include "game/gameplay/RestPosion.h"
#include "game/gameplay/SpeedChecker.h"
#include "game/gameplay/TumblingProp.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/ontrigger.h"
#include "platform/navigation/MapMarker.h"
#include "platform/vehicle/WaypointContainer.h"

namespace content::gameplay {
namespace {

using engine::Color;
using engine::Vector3;
using garage::Paint;
using garage::Solid;

constexpr float kSameSpot = 2;  // metres: a map spot this close to a listed coin is that coin
// Shared by the trigger boxes and GateFrame, so what the player sees and what counts as passing
// stay the same size. BuildResetPoints also takes kGateWidth for its strips, so widening the gates
// widens those too.
constexpr float kGateWidth = 16, kGateHeight = 6.5f, kGateDepth = 2;
constexpr Color kGold{1.0f, 0.78f, 0.12f, 1};
constexpr Color kCheckGreen{0.15f, 0.9f, 0.4f, 1};
constexpr Color kSpeedAmber{1.0f, 0.62f, 0.05f, 1};
constexpr Color kFailRed{0.95f, 0.12f, 0.1f, 1};
constexpr Color kWaterBlue{0.12f, 0.42f, 0.85f, 0.78f};
constexpr Color kConeOrange{1.0f, 0.42f, 0.05f, 1};
constexpr float kConeReach = 6;  // metres across the cone's trigger

std::shared_ptr<engine::Material> SeeThrough(std::string name, const Color& colour, bool glows = false) {
    auto material = Paint(std::move(name), colour, glows);
    material->SetRenderQueue(kTransparentRenderQueue);
    return material;
}

// Makes a child of place.root, then sets its world pose, so the position given is a spot on the
// map and not an offset from the root. The yaw is in degrees about the vertical axis.
engine::GameObject& Placed(const IncidentPlace& place, const std::string& name, const Vector3& at, float yaw) {
    engine::GameObject& object = place.world.CreateGameObject(name, &place.root);
    object.transform().SetPositionAndRotation(at, engine::math::Euler(Vector3{0, yaw, 0}));
    return object;
}

// Lifts the centre by half the height so that the box stands on the object's origin: a gate 6.5 m
// high gets its centre at 3.25 and covers 0 to 6.5. As a trigger it reports contact without
// stopping the car.
engine::BoxCollider& TriggerBox(engine::GameObject& object, const Vector3& size) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetCenter({0, size.y / 2, 0});
    return *box;
}

// --- Coins -----------------------------------------------------------------------------

void Coin(const IncidentPlace& place, const Vector3& at, size_t index, const std::shared_ptr<engine::Material>& gold) {
    engine::GameObject& coin = Placed(place, "Coin" + std::to_string(index + 1), at, 0);
    coin.SetTag("Coin");
    TriggerBox(coin, {3, 3, 3});
    // The cylinder's axis is vertical, so a quarter turn about x stands the disc on its edge. With
    // radius 0.7 and its centre at 1.3 it hangs from 0.6 to 2.0 m above the ground.
    Solid(place.world, "Disc", engine::shapes::Cylinder(0.7f, 0.16f, 24), gold, {{0, 1.3f, 0}, {90, 0, 0}, {1, 1, 1}},
          &coin.transform());
    auto* marker = coin.AddComponent<navigation::MapMarker>();
    marker->kind = navigation::MarkerKind::Coin;
    marker->color = kGold;
}

// --- Gates ------------------------------------------------------------------------------

// Two posts and a banner striped in `colour` and white across the road.
void GateFrame(const IncidentPlace& place, engine::GameObject& gate, const Color& colour) {
    // Despite the name this paints the banner; the two posts share the glowing stripe material.
    const auto posts = Paint("Gate post " + gate.name(), {0.95f, 0.95f, 0.97f, 1});
    const auto stripe = Paint("Gate stripe " + gate.name(), colour, true);
    const auto box = engine::shapes::Box();
    for (float side : {-1.0f, 1.0f})
        Solid(place.world, "Post", box, stripe,
              {{side * kGateWidth / 2, kGateHeight / 2, 0}, {}, {0.6f, kGateHeight, 0.6f}}, &gate.transform());
    Solid(place.world, "Banner", box, posts, {{0, kGateHeight, 0}, {}, {kGateWidth + 0.6f, 1.1f, 0.35f}},
          &gate.transform());
    // The banner is split into eight cells 2 m wide and only the even ones get a stripe, at x =
    // -7, -3, 1 and 5; the pale banner shows in the gaps.
    for (int i = 0; i < 8; i += 2) {
        const float x = -kGateWidth / 2 + (i + 0.5f) * kGateWidth / 8;
        // A little taller and deeper than the banner (1.15 against 1.1, 0.4 against 0.35), so the
        // stripe's faces stand clear of it and don't flicker.
        Solid(place.world, "Stripe", box, stripe, {{x, kGateHeight, 0}, {}, {kGateWidth / 8, 1.15f, 0.4f}},
              &gate.transform());
    }
    const auto curtain = SeeThrough("Gate curtain " + gate.name(), {colour.r, colour.g, colour.b, 0.18f}, true);
    Solid(place.world, "Curtain", box, curtain, {{0, kGateHeight / 2, 0}, {}, {kGateWidth, kGateHeight, 0.05f}},
          &gate.transform());
}

// The heading of the map's AI route where it passes closest to `at`: the way
// the road runs there, so a gate placed on a map's spot spans its road.
float RouteHeading(const maps::MapInfo& map, const Vector3& at) {
    // A heading needs at least one segment, so a map with no route or a single point gives yaw 0.
    if (!map.aiRoute || map.aiRoute->points.size() < 2) return 0;
    const std::vector<Vector3>& points = map.aiRoute->points;
    float best = 1e30f, yaw = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& a = points[i];
        // The index wraps, so the route is treated as a closed loop: with four points the last
        // segment runs from point 3 back to point 0.
        const Vector3& b = points[(i + 1) % points.size()];
        const Vector3 along = b - a;
        const float length2 = glm::dot(along, along);
        // Segments shorter than 1 cm (0.01 squared is 1e-4) have no usable direction and would
        // have the division below run towards a zero divisor.
        if (length2 < 1e-4f) continue;
        // How far along the segment the nearest point lies, held to 0..1 so it can't run past
        // either end. For a = (0,0,0), b = (0,0,10) and at = (3,0,4), t is 0.4, the offset is
        // (-3,0,0) and the squared distance is 9.
        const float t = std::clamp(glm::dot(at - a, along) / length2, 0.0f, 1.0f);
        const Vector3 offset = a + along * t - at;
        // Height is left out, so a spot floating above the road is compared by its place on the
        // ground plan. The value stays squared, which is enough for comparing.
        const float distance = offset.x * offset.x + offset.z * offset.z;
        // Yaw 0 looks along +z and 90 along +x; 57.29578 turns radians into degrees. On a tie the
        // earlier segment wins.
        if (distance < best) best = distance, yaw = std::atan2(along.x, along.z) * 57.29578f;
    }
    return yaw;
}

}  // namespace

void BuildCoins(const IncidentPlace& place, const levels::Incidents& incidents) {
    const auto gold = Paint("Coin gold", kGold, true);
    std::vector<Vector3> spots = incidents.coins;
    // Map spots are checked against the growing list, so they are also thinned out among
    // themselves: one 1.5 m from a coin already there is dropped, one at exactly 2 m is kept.
    // Listed coins are taken as they are.
    if (incidents.mapCoins)
        for (const Vector3& spot : place.map.coinSpots)
            if (std::none_of(spots.begin(), spots.end(),
                             [&](const Vector3& s) { return engine::math::Distance(s, spot) < kSameSpot; }))
                spots.push_back(spot);
    for (size_t i = 0; i < spots.size(); ++i) Coin(place, spots[i], i, gold);
}

void BuildGates(const IncidentPlace& place, const levels::Incidents& incidents) {
    std::vector<levels::Placement> speedGates = incidents.speedGates;
    // Map spots carry a position only, so the yaw comes from the AI route. Unlike coins, they are
    // added without comparing them with the listed gates.
    if (incidents.mapSpeedGates)
        for (const Vector3& spot : place.map.speedCheckSpots)
            speedGates.push_back({spot, RouteHeading(place.map, spot)});
    for (size_t i = 0; i < incidents.checkGates.size(); ++i) {
        const levels::Placement& at = incidents.checkGates[i];
        engine::GameObject& gate = Placed(place, "CheckGate" + std::to_string(i + 1), at.position, at.yaw);
        // Check gates are known by this tag; the speed gates below stay untagged and carry a
        // SpeedChecker instead.
        gate.SetTag("Check");
        TriggerBox(gate, {kGateWidth, kGateHeight, kGateDepth});
        GateFrame(place, gate, kCheckGreen);
    }
    for (size_t i = 0; i < speedGates.size(); ++i) {
        const levels::Placement& at = speedGates[i];
        engine::GameObject& gate = Placed(place, "SpeedGate" + std::to_string(i + 1), at.position, at.yaw);
        TriggerBox(gate, {kGateWidth, kGateHeight, kGateDepth});
        gate.AddComponent<SpeedChecker>();
        GateFrame(place, gate, kSpeedAmber);
    }
}

namespace {

// A red, see-through slab on the ground fenced by glowing posts and a
// red-and-white tape at waist height, so it reads as "keep out" from afar.
void FailLook(const IncidentPlace& place, engine::GameObject& zone, const Vector3& size) {
    const auto slab = SeeThrough("Fail zone", {kFailRed.r, kFailRed.g, kFailRed.b, 0.55f}, true);
    const auto post = Paint("Fail post", kFailRed, true);
    const auto tape = Paint("Fail tape", {0.98f, 0.96f, 0.94f, 1}, true);
    const auto box = engine::shapes::Box();
    Solid(place.world, "Slab", box, slab, {{0, 0.06f, 0}, {}, {size.x, 0.08f, size.z}}, &zone.transform());
    for (float sx : {-0.5f, 0.5f})
        for (float sz : {-0.5f, 0.5f})
            Solid(place.world, "Post", engine::shapes::Cylinder(0.25f, 3, 12), post,
                  {{sx * size.x, 1.5f, sz * size.z}, {}, {1, 1, 1}}, &zone.transform());
    // One pass lays a strip along z and one along x in opposite colours, and the second pass swaps
    // them, so facing sides of the fence differ: one pale, one red.
    for (float side : {-0.5f, 0.5f}) {
        Solid(place.world, "Tape", box, side < 0 ? tape : post, {{side * size.x, 1.2f, 0}, {}, {0.08f, 0.25f, size.z}},
              &zone.transform());
        Solid(place.world, "Tape", box, side < 0 ? post : tape, {{0, 1.2f, side * size.z}, {}, {size.x, 0.25f, 0.08f}},
              &zone.transform());
    }
}

// A blue surface a little above the ground, so the car drives into it.
void WaterLook(const IncidentPlace& place, engine::GameObject& zone, const Vector3& size) {
    const auto water = SeeThrough("Water", kWaterBlue);
    const auto rim = Paint("Water rim", {0.55f, 0.5f, 0.42f, 1});
    Solid(place.world, "Surface", engine::shapes::Box(), water, {{0, 0.12f, 0}, {}, {size.x, 0.1f, size.z}},
          &zone.transform());
    for (float side : {-0.5f, 0.5f}) {
        // The rim is 0.5 m wide and centred on the zone's edge, so the extra 0.5 m of length adds
        // 0.25 at either end and closes the corners.
        Solid(place.world, "Rim", engine::shapes::Box(), rim,
              {{side * size.x, 0.1f, 0}, {}, {0.5f, 0.2f, size.z + 0.5f}}, &zone.transform());
        Solid(place.world, "Rim", engine::shapes::Box(), rim,
              {{0, 0.1f, side * size.z}, {}, {size.x + 0.5f, 0.2f, 0.5f}}, &zone.transform());
    }
}

}  // namespace

void BuildZones(const IncidentPlace& place, const levels::Incidents& incidents) {
    for (size_t i = 0; i < incidents.failZones.size(); ++i) {
        const levels::Zone& z = incidents.failZones[i];
        engine::GameObject& zone = Placed(place, "FailZone" + std::to_string(i + 1), z.position, z.yaw);
        zone.SetTag("Fail");
        TriggerBox(zone, z.size);
        // A fail zone has both the tag and this component; water below relies on its component
        // alone and a stunt zone on its tag.
        zone.AddComponent<ontrigger>()->fortriger = true;
        FailLook(place, zone, z.size);
    }
    for (size_t i = 0; i < incidents.water.size(); ++i) {
        const levels::Zone& z = incidents.water[i];
        engine::GameObject& zone = Placed(place, "Water" + std::to_string(i + 1), z.position, z.yaw);
        TriggerBox(zone, z.size);
        zone.AddComponent<Forwater>();
        WaterLook(place, zone, z.size);
    }
    for (size_t i = 0; i < incidents.stuntZones.size(); ++i) {
        const levels::Zone& z = incidents.stuntZones[i];
        engine::GameObject& zone = Placed(place, "StuntZone" + std::to_string(i + 1), z.position, z.yaw);
        zone.SetTag("Stunt");
        TriggerBox(zone, z.size);
    }
}

void BuildResetPoints(const IncidentPlace& place, const levels::Incidents& incidents, const levels::Placement& start) {
    // The start is number 0, so there is a reset point even if the level lists none; the listed
    // ones follow from 1.
    engine::GameObject& first = Placed(place, "ResetPoint0", start.position, start.yaw);
    TriggerBox(first, {8, 4, 8});
    first.AddComponent<RestPosion>();
    for (size_t i = 0; i < incidents.resetPoints.size(); ++i) {
        const levels::Placement& at = incidents.resetPoints[i];
        engine::GameObject& point = Placed(place, "ResetPoint" + std::to_string(i + 1), at.position, at.yaw);
        // A strip across the road, 16 m wide and 4 m deep, turned by the placement's yaw; the
        // start has a square box around it instead.
        TriggerBox(point, {kGateWidth, 4, 4});
        point.AddComponent<RestPosion>();
    }
}

void BuildProps(const IncidentPlace& place, const levels::Incidents& incidents) {
    const auto orange = Paint("Cone orange", kConeOrange);
    const auto white = Paint("Cone band", {0.96f, 0.96f, 0.96f, 1}, true);
    for (size_t i = 0; i < incidents.props.size(); ++i) {
        engine::GameObject& prop = Placed(place, "Cone" + std::to_string(i + 1), incidents.props[i], 0);
        // The solid box that can be hit, close to the size of the cone itself; the wide trigger
        // added after it only notices the car coming.
        auto* stand = prop.AddComponent<engine::BoxCollider>();
        stand->SetSize({0.6f, 0.9f, 0.6f});
        stand->SetCenter({0, 0.45f, 0});
        // Wide enough that a fast car gives the cone its body a few physics
        // steps before it reaches it, so the car knocks it over rather than
        // stopping against it.
        TriggerBox(prop, {kConeReach, 1.6f, kConeReach});
        Solid(place.world, "Base", engine::shapes::Box(), orange, {{0, 0.04f, 0}, {}, {0.7f, 0.08f, 0.7f}},
              &prop.transform());
        Solid(place.world, "Body", engine::shapes::Cone(0.3f, 0.9f, 16), orange, {{0, 0.08f, 0}, {}, {1, 1, 1}},
              &prop.transform());
        Solid(place.world, "Band", engine::shapes::Cylinder(0.19f, 0.12f, 16), white, {{0, 0.5f, 0}, {}, {1, 1, 1}},
              &prop.transform());
        prop.AddComponent<TumblingProp>();
    }
}

// Below the objective panel and above the speed read-out: the count runs
// while the objective is still on screen.
constexpr float kCountdownRise = -178;

void BuildCountdown(engine::World& world, const levels::Incidents& incidents, UiManagerObject_CV& hud) {
    // A level with a zero or negative countdown gets no count objects at all.
    if (incidents.countdown <= 0) return;
    engine::Transform* parent = hud.ObjectivePannel ? hud.ObjectivePannel->transform().parent() : nullptr;
    // A sibling of the objective panel rather than its child, so hiding the panel does not hide
    // the count. With no panel, or a panel without a parent, the HUD's own transform is used.
    engine::Transform& layer = parent ? *parent : hud.transform();
    engine::Image& disc =
        ui::MakeIcon(world, "CountImage", layer, ui::At({0.5f, 0.5f}, {0, kCountdownRise}, {130, 130}), "",
                     {0.05f, 0.08f, 0.14f, 0.75f});
    disc.gameObject().SetActive(false);
    engine::Text& text = ui::MakeText(world, "CountText", layer, ui::At({0.5f, 0.5f}, {0, kCountdownRise}, {260, 130}),
                                      "", 80, ui::palette::kAccent);
    // The component gets an object of its own, because the disc starts inactive and is only handed
    // to it through countimage.
    auto& object = world.CreateGameObject("StartCountdown", &layer);
    auto* countdown = object.AddComponent<Countdownforrace>();
    countdown->countdown = incidents.countdown;
    countdown->countdowntext = &text;
    countdown->countimage = &disc.gameObject();
}

}  // namespace content::gameplay
