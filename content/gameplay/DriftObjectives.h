#pragma once
// The marker of a drift objective: its pad, a beacon over a painted ring
// (on the minimap and the navigation arrow while current), made hidden;
// done once enough drift points are banked on the pad while it is shown.

#include <string>

#include "content/levels/LevelCatalogue.h"
#include "engine/core/World.h"

namespace engine {
class Text;
}

namespace content::gameplay {

engine::GameObject& BuildDriftObjective(engine::World& world, engine::Transform& parent, const std::string& name,
                                        const levels::Objective& objective, engine::Text* objectiveLine);

}  // namespace content::gameplay
