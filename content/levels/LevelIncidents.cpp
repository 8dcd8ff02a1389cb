/*
 * Turns the optional "incidents" object of a level or free-roam variant into an Incidents value,
 * refusing bad data rather than guessing at it. ReadIncidents first checks the field names, then
 * reads each list with the helper for its shape: bare points, placements with a yaw, or sized
 * zones. Those helpers fetch their entries through List, which turns a missing list into an empty
 * one and caps its length. Rules that tie two lists together come last, once both have been read.
 */
#include "content/levels/LevelIncidents.h"

#include <array>
#include <string>
#include <string_view>

namespace content::levels {
namespace {

// The names ReadIncidents accepts. A new incident needs its name here as well as a read below, or
// files that use it are refused; the error text there repeats these names by hand and has to
// follow.
constexpr std::array<std::string_view, 14> kFields{
    "countdown", "mapCoins",   "mapSpeedGates", "coins", "checkGates", "speedGates", "resetPoints",
    "baitCars",  "parkedCars", "failZones",     "water", "stuntZones", "props",      "pursuitSpawners"};
constexpr float kMaxZoneSize = 1000;  // metres, any side

// With an empty name the node is itself the point, as in a bare list such as coins; otherwise the
// point is the named field, such as "at", and must be present.
engine::Vector3 Point(const engine::DataNode& node, const std::string& name = "") {
    const bool own = name.empty();
    if (!own && !node.Has(name)) node.Fail(name, "missing");
    const nlohmann::json& json = own ? node.json() : node.json()[name];
    if (!json.is_array() || json.size() != 3 || !json[0].is_number() || !json[1].is_number() || !json[2].is_number())
        node.Fail(name, "expected a point [x, y, z] of numbers, got " + engine::DescribeJson(json));
    return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

// The cap is inclusive: 200 entries pass, 201 fail.
std::vector<engine::DataNode> List(const engine::DataNode& node, const std::string& name) {
    if (!node.Has(name)) return {};
    std::vector<engine::DataNode> items = node.Array(name);
    if (items.size() > kMaxIncidentsPerList)
        node.Fail(name, "has " + std::to_string(items.size()) + " entries, at most " +
                            std::to_string(kMaxIncidentsPerList) + " are allowed");
    return items;
}

std::vector<engine::Vector3> Points(const engine::DataNode& node, const std::string& name) {
    std::vector<engine::Vector3> points;
    for (const engine::DataNode& item : List(node, name)) points.push_back(Point(item));
    return points;
}

// Since yaw is optional, a misspelt "yaw" would otherwise be dropped silently and leave the item
// facing 0 degrees.
void OnlyFields(const engine::DataNode& item, std::initializer_list<std::string_view> known) {
    if (!item.json().is_object()) item.Fail("", "expected an object, got " + engine::DescribeJson(item.json()));
    for (const auto& [key, value] : item.json().items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || k == key;
        if (!ok) item.Fail(key, "unknown field");
    }
}

std::vector<Placement> Placements(const engine::DataNode& node, const std::string& name) {
    std::vector<Placement> placements;
    for (const engine::DataNode& item : List(node, name)) {
        OnlyFields(item, {"at", "yaw"});
        placements.push_back({Point(item, "at"), item.Float("yaw", 0, -360, 360)});
    }
    return placements;
}

std::vector<Zone> Zones(const engine::DataNode& node, const std::string& name) {
    std::vector<Zone> zones;
    for (const engine::DataNode& item : List(node, name)) {
        OnlyFields(item, {"at", "size", "yaw"});
        Zone zone{Point(item, "at"), Point(item, "size"), item.Float("yaw", 0, -360, 360)};
        // Exactly 1000 passes, while zero and negative sides are refused. The range test is
        // negated so that NaN, which fails both comparisons, would be refused as well.
        for (float side : {zone.size.x, zone.size.y, zone.size.z})
            if (!(side > 0 && side <= kMaxZoneSize))
                item.Fail("size", "every side must be above 0 and at most " +
                                      std::to_string(static_cast<int>(kMaxZoneSize)) + " m");
        zones.push_back(zone);
    }
    return zones;
}

}  // namespace

// A field added to Incidents must be added here too, or a level that has only that incident counts
// as empty.
bool Incidents::empty() const {
    return countdown == 0 && !mapCoins && !mapSpeedGates && coins.empty() && checkGates.empty() && speedGates.empty() &&
           resetPoints.empty() && baitCars.empty() && parkedCars.empty() && failZones.empty() && water.empty() &&
           stuntZones.empty() && props.empty() && pursuitSpawners.empty();
}

Incidents ReadIncidents(const engine::DataNode& owner, bool pursuitFromStart) {
    Incidents incidents;
    if (!owner.Has("incidents")) return incidents;
    const engine::DataNode node = owner.Object("incidents");
    // This has to precede the reads, which take an absent field as its default: "coin" written for
    // "coins" would otherwise give a level without coins and no error.
    for (const auto& [key, value] : node.json().items()) {
        bool known = false;
        for (std::string_view field : kFields) known = known || field == key;
        if (!known)
            node.Fail(key,
                      "unknown incident (one of countdown, mapCoins, mapSpeedGates, coins, checkGates, speedGates, "
                      "resetPoints, "
                      "baitCars, parkedCars, failZones, water, stuntZones, props, pursuitSpawners)");
    }
    incidents.countdown = node.Int("countdown", 0, 0, kMaxCountdown);
    incidents.mapCoins = node.Bool("mapCoins", false);
    incidents.mapSpeedGates = node.Bool("mapSpeedGates", false);
    incidents.coins = Points(node, "coins");
    incidents.checkGates = Placements(node, "checkGates");
    incidents.speedGates = Placements(node, "speedGates");
    incidents.resetPoints = Placements(node, "resetPoints");
    incidents.baitCars = Placements(node, "baitCars");
    incidents.parkedCars = Placements(node, "parkedCars");
    incidents.failZones = Zones(node, "failZones");
    incidents.water = Zones(node, "water");
    incidents.stuntZones = Zones(node, "stuntZones");
    incidents.props = Points(node, "props");
    incidents.pursuitSpawners = Points(node, "pursuitSpawners");
    // Both lists must be filled in by now. Bait cars without spawners are accepted; only the
    // reverse is refused.
    if (!incidents.pursuitSpawners.empty() && incidents.baitCars.empty() && !pursuitFromStart)
        node.Fail("pursuitSpawners", "no pursuit can start here: add a bait car or drop the spawners");
    if (!incidents.water.empty() && incidents.resetPoints.empty())
        node.Fail("water", "needs at least one reset point to put the car back at");
    return incidents;
}

}  // namespace content::levels
