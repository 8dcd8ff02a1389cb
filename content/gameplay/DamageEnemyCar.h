#pragma once
// An enemy (criminal) car to be rammed until it explodes, as one objective of
// a level: an AI car tagged "AiCar" that drives its route in a loop, with a
// health bar over its roof, smoke and fire as it weakens and an explosion
// with a burning wreck when its health runs out. Destroying it completes the
// objective.
//
// The returned object is the objective marker to list in the level's
// objectives: it is made hidden, and showing it brings the car into play at
// its start. The car itself lives beside the marker under `parent`, so the
// level hiding its markers when the objective advances leaves the wreck in
// place for its explosion.

#include <string>
#include <vector>

#include "content/levels/LevelCatalogue.h"
#include "engine/core/World.h"

namespace engine {
class Text;
}

namespace content::gameplay {

struct EnemyCarOptions {
    float totalHp = 100;                         // about 2.4 s of continuous pushing
    std::string text = "Wreck the getaway car";  // the HUD's objective line while it is current
    engine::Text* objectiveLine = nullptr;
    float grip = 1;  // the map's tyre grip, as the player's cars get it
};

// `route` is driven in a loop from `start`; with fewer than two points the
// car circles its start.
engine::GameObject& BuildEnemyCar(engine::World& world, engine::Transform& parent, const std::string& name,
                                  const levels::Pose& start, const std::vector<engine::Vector3>& route,
                                  const EnemyCarOptions& options = {});

}  // namespace content::gameplay
