/*
 * Builds the hidden marker of a drift objective: a tall beam and a flat ring as children, a
 * minimap marker, and the DriftObjective component with its text, target and pad radius. Showing
 * the marker shows all of these together.
 */
#include "content/gameplay/DriftObjectives.h"

#include "content/gameplay/GlowMaterial.h"
#include "content/garage/Solids.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DriftObjective.h"
#include "platform/navigation/MapMarker.h"

namespace content::gameplay {
namespace {

constexpr engine::Color kPadColour{1.0f, 0.42f, 0.1f, 0.5f};
constexpr float kPadRadius = 40;   // metres in which a banked drift counts
constexpr float kRingRadius = 14;  // the painted ring that marks the pad's centre
constexpr float kPadBeaconHeight = 30;

void PadMarks(engine::World& world, engine::GameObject& marker) {
    // The beam is stretched to 30 m and lifted by half of that, so that it stands on the marker
    // instead of sinking through it.
    garage::Solid(world, "Beam", engine::shapes::Cylinder(0.5f, 1, 20), GlowMaterial("Drift beacon", kPadColour),
                  {{0, kPadBeaconHeight / 2, 0}, {0, 0, 0}, {2, kPadBeaconHeight, 2}}, &marker.transform());
    // The ring is 28 m across, well inside the 40 m radius handed to the objective: it marks the
    // centre, not the limit.
    garage::Solid(world, "Ring", engine::shapes::Cylinder(0.5f, 1, 48),
                  GlowMaterial("Drift ring", {kPadColour.r, kPadColour.g, kPadColour.b, 0.35f}),
                  {{0, 0.05f, 0}, {0, 0, 0}, {2 * kRingRadius, 0.03f, 2 * kRingRadius}}, &marker.transform());
}

}  // namespace

engine::GameObject& BuildDriftObjective(engine::World& world, engine::Transform& parent, const std::string& name,
                                        const levels::Objective& objective, engine::Text* objectiveLine) {
    engine::GameObject& marker = world.CreateGameObject(name, &parent);
    // The objective needs at least one point; front() on an empty list is undefined.
    marker.transform().SetPosition(objective.points.front());
    marker.SetActive(false);
    PadMarks(world, marker);
    auto* mapMarker = marker.AddComponent<navigation::MapMarker>();
    mapMarker->kind = navigation::MarkerKind::Target;
    // The pad colour is half transparent, so the map gets it with full alpha.
    mapMarker->color = {kPadColour.r, kPadColour.g, kPadColour.b, 1};
    auto* drift = marker.AddComponent<DriftObjective>();
    drift->objectiveText = objective.text;
    drift->targetPoints = objective.target;
    drift->padRadius = kPadRadius;
    drift->objectiveLine = objectiveLine;
    return marker;
}

}  // namespace content::gameplay
