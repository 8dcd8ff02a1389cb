#pragma once
// The markers of a level's objectives, made from the level catalogue: a
// reach point is a trigger zone under a tall beacon, a checkpoint run is a
// chain of gates shown one at a time (each gate faces the next), a delivery
// is a pickup marker then a drop marker. Each marker reports its objective
// done when the player's car enters it, shows on the minimap and the
// navigation arrow while it is current, and puts its text on the HUD's
// objective line. All are made hidden.

#include <string>
#include <vector>

#include "content/levels/LevelCatalogue.h"
#include "engine/core/World.h"

namespace engine {
class Text;
}

namespace content::gameplay {

// The markers of `objectives` in play order, under `parent`.
std::vector<engine::GameObject*> BuildObjectiveMarkers(engine::World& world, engine::Transform& parent,
                                                       const std::vector<levels::Objective>& objectives,
                                                       engine::Text* objectiveLine);

// One delivery marker per point (free roam's pickups and drops), named `prefix` 0, 1, ...
std::vector<engine::GameObject*> BuildDeliveryMarkers(engine::World& world, engine::Transform& parent,
                                                      const std::vector<engine::Vector3>& points,
                                                      const std::string& prefix, const std::string& text,
                                                      engine::Text* objectiveLine);

}  // namespace content::gameplay
