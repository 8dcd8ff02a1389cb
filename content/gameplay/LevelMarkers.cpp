/*
 * Turns a level's objectives into inactive objects under one parent and returns them in play
 * order, leaving it to the caller to switch them on. BuildObjectiveMarkers picks a builder by the
 * kind of objective; enemy cars and drift objectives are built elsewhere. Zones and checkpoint
 * gates both start in MarkerRoot, which gives them a trigger box and a map marker, and then get
 * their own look and component. The objective's text and HUD line travel down to an
 * ObjectiveTrigger, which sits on the zone itself or, for checkpoints, on the run that holds the
 * gates.
 */
#include "content/gameplay/LevelMarkers.h"

#include <cmath>

#include "content/gameplay/DamageEnemyCar.h"
#include "content/gameplay/DriftObjectives.h"
#include "content/gameplay/GlowMaterial.h"
#include "content/garage/Solids.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointController.h"
#include "game/gameplay/ObjectiveTrigger.h"
#include "platform/navigation/MapMarker.h"

namespace content::gameplay {
namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kReachColour{1.0f, 0.72f, 0.15f, 0.45f};
constexpr Color kPickupColour{0.25f, 0.6f, 1.0f, 0.45f};
constexpr Color kDropColour{0.25f, 0.95f, 0.45f, 0.45f};
constexpr Color kGateColour{0.2f, 0.85f, 1.0f, 0.5f};
constexpr float kZoneSize = 10;
constexpr float kBeaconHeight = 40;
constexpr float kMarkerGateWidth = 16;
constexpr float kMarkerGateHeight = 7;

engine::GameObject& MarkerRoot(engine::World& world, engine::Transform& parent, const std::string& name,
                               const Vector3& at, const Color& colour, Vector3 triggerSize) {
    engine::GameObject& marker = world.CreateGameObject(name, &parent);
    marker.transform().SetPosition(at);
    // Switched off before it has a collider, so the trigger can't fire until the marker is
    // activated.
    marker.SetActive(false);
    auto* zone = marker.AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize(triggerSize);
    zone->SetCenter({0, triggerSize.y / 2, 0});
    auto* mapMarker = marker.AddComponent<navigation::MapMarker>();
    mapMarker->kind = navigation::MarkerKind::Target;
    // The beacon colours have an alpha below 1; the map icon takes the same hue at full strength.
    mapMarker->color = {colour.r, colour.g, colour.b, 1};
    return marker;
}

void Beacon(engine::World& world, engine::GameObject& marker, const Color& colour) {
    auto beam = GlowMaterial("Beacon " + marker.name(), colour);
    // The mesh is 1 m across and 1 m high, so the scale gives the size directly: 3 m wide and 40 m
    // tall, with the centre at 20 so that it starts at the ground.
    garage::Solid(world, "Beam", engine::shapes::Cylinder(0.5f, 1, 20), beam,
                  {{0, kBeaconHeight / 2, 0}, {0, 0, 0}, {3, kBeaconHeight, 3}}, &marker.transform());
    auto ring = GlowMaterial("Ring " + marker.name(), {colour.r, colour.g, colour.b, 0.7f});
    // The ring is 10 m across inside a 10 m square trigger: a car at (4.5, 4.5) is 6.4 m from the
    // middle, outside the ring but still in the zone's corner.
    garage::Solid(world, "Ring", engine::shapes::Cylinder(0.5f, 1, 32), ring,
                  {{0, 0.06f, 0}, {0, 0, 0}, {kZoneSize, 0.04f, kZoneSize}}, &marker.transform());
}

engine::GameObject& ZoneMarker(engine::World& world, engine::Transform& parent, const std::string& name,
                               const Vector3& at, const Color& colour, const std::string& text,
                               engine::Text* objectiveLine) {
    engine::GameObject& marker = MarkerRoot(world, parent, name, at, colour, {kZoneSize, 6, kZoneSize});
    Beacon(world, marker, colour);
    auto* trigger = marker.AddComponent<ObjectiveTrigger>();
    trigger->objectiveText = text;
    trigger->objectiveLine = objectiveLine;
    return marker;
}

// Degrees about the vertical, with height ignored: 0 looks along +z, and going from (0,0,0) to
// (10,0,0) gives 90.
float YawTowards(const Vector3& from, const Vector3& to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
}

void GateFrame(engine::World& world, engine::GameObject& gate) {
    auto posts = garage::Paint("Gate post", {0.95f, 0.95f, 0.98f, 1});
    auto banner = GlowMaterial("Gate banner", {0.2f, 0.85f, 1.0f, 0.9f});
    auto curtain = GlowMaterial("Gate curtain", kGateColour);
    auto box = engine::shapes::Box();
    for (float side : {-1.0f, 1.0f})
        garage::Solid(world, "Post", box, posts,
                      {{side * kMarkerGateWidth / 2, kMarkerGateHeight / 2, 0}, {}, {0.5f, kMarkerGateHeight, 0.5f}},
                      &gate.transform());
    garage::Solid(world, "Banner", box, banner, {{0, kMarkerGateHeight, 0}, {}, {kMarkerGateWidth + 0.5f, 0.8f, 0.4f}},
                  &gate.transform());
    garage::Solid(world, "Curtain", box, curtain,
                  {{0, kMarkerGateHeight / 2, 0}, {}, {kMarkerGateWidth, kMarkerGateHeight, 0.05f}}, &gate.transform());
}

engine::GameObject& CheckpointRun(engine::World& world, engine::Transform& parent, const std::string& name,
                                  const levels::Objective& objective, engine::Text* objectiveLine) {
    engine::GameObject& run = world.CreateGameObject(name, &parent);
    // The run and its gates are inactive separately, so activating the run alone reveals no gate;
    // the controller holds the gates in its list.
    run.SetActive(false);
    auto* chain = run.AddComponent<CheckpointController>();
    const auto& points = objective.points;
    for (size_t i = 0; i < points.size(); ++i) {
        // The last gate has no next point, so the last step is repeated: points at z = 10 and 25
        // give 40, and the gate keeps facing the way the run was going. This takes at least two
        // points.
        const Vector3 next = i + 1 < points.size() ? points[i + 1] : points[i] + (points[i] - points[i - 1]);
        engine::GameObject& gate = MarkerRoot(world, run.transform(), "Gate" + std::to_string(i + 1), points[i],
                                              kGateColour, {kMarkerGateWidth, kMarkerGateHeight, 3});
        gate.transform().SetEulerAngles({0, YawTowards(points[i], next), 0});
        GateFrame(world, gate);
        // Pushed in the order of the points, which is the order of the run.
        chain->CheckpointsList.push_back(gate.AddComponent<Checkpoint>());
    }
    // The run has no box of its own, only its gates do; chain links the objective to the
    // controller that holds them.
    auto* trigger = run.AddComponent<ObjectiveTrigger>();
    trigger->objectiveText = objective.text;
    trigger->objectiveLine = objectiveLine;
    trigger->chain = chain;
    return run;
}

}  // namespace

std::vector<engine::GameObject*> BuildObjectiveMarkers(engine::World& world, engine::Transform& parent,
                                                       const std::vector<levels::Objective>& objectives,
                                                       engine::Text* objectiveLine) {
    std::vector<engine::GameObject*> markers;
    for (size_t i = 0; i < objectives.size(); ++i) {
        const levels::Objective& objective = objectives[i];
        const std::string name = "Objective" + std::to_string(i + 1);
        switch (objective.kind) {
            case levels::ObjectiveKind::Reach:
                markers.push_back(
                    &ZoneMarker(world, parent, name, objective.points[0], kReachColour, objective.text, objectiveLine));
                break;
            case levels::ObjectiveKind::Checkpoints:
                markers.push_back(&CheckpointRun(world, parent, name, objective, objectiveLine));
                break;
            case levels::ObjectiveKind::Deliver:
                // Two markers for one objective, so positions in the result stop matching
                // objective numbers from here on: Reach, Deliver, Reach gives Objective1,
                // Objective2Pickup, Objective2Drop, Objective3.
                markers.push_back(&ZoneMarker(world, parent, name + "Pickup", objective.points[0], kPickupColour,
                                              objective.text + ": pick up", objectiveLine));
                markers.push_back(&ZoneMarker(world, parent, name + "Drop", objective.points[1], kDropColour,
                                              objective.text + ": drop off", objectiveLine));
                break;
            case levels::ObjectiveKind::Wreck: {
                const Vector3& at = objective.points[0];
                // With a second point the car starts out facing it; with only one it gets yaw 0.
                // The whole list is passed on as well.
                const float yaw = objective.points.size() > 1 ? YawTowards(at, objective.points[1]) : 0;
                markers.push_back(&BuildEnemyCar(world, parent, name, {at, yaw}, objective.points,
                                                 {.text = objective.text, .objectiveLine = objectiveLine}));
                break;
            }
            case levels::ObjectiveKind::Drift:
                markers.push_back(&BuildDriftObjective(world, parent, name, objective, objectiveLine));
                break;
        }
    }
    return markers;
}

std::vector<engine::GameObject*> BuildDeliveryMarkers(engine::World& world, engine::Transform& parent,
                                                      const std::vector<engine::Vector3>& points,
                                                      const std::string& prefix, const std::string& text,
                                                      engine::Text* objectiveLine) {
    std::vector<engine::GameObject*> markers;
    // Numbering starts at 1, so the prefix Drop gives Drop1, Drop2. The colour hangs on that exact
    // prefix: any other gets the pickup blue.
    for (size_t i = 0; i < points.size(); ++i)
        markers.push_back(&ZoneMarker(world, parent, prefix + std::to_string(i + 1), points[i],
                                      prefix == "Drop" ? kDropColour : kPickupColour, text, objectiveLine));
    return markers;
}

}  // namespace content::gameplay
