#pragma once

#include <string>

#include "content/ui/UiBuilders.h"
#include "engine/core/GameObject.h"

namespace content::gameplay {

// The dark see-through card the HUD's read-outs sit on; it lets presses through
// to what lies under it.
engine::GameObject& HudCard(engine::World& world, const std::string& name, engine::Transform& parent,
                            const ui::Place& place);

}  // namespace content::gameplay
