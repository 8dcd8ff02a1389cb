#pragma once
// What the HUD's builders share: the HUD object for bindings and the helpers
// that bind a button to a HUD or level-manager operation.

#include <optional>
#include <string>

#include "content/gameplay/GameplayHud.h"
#include "content/ui/UiBuilders.h"

namespace content::gameplay {

struct HudBuild {
    engine::World& world;
    engine::GameObject& hudObject;  // carries UiManagerObject_CV
    UiManagerObject_CV& hud;
    engine::GameObject& managerObject;  // carries LevelManager_CV
    engine::Transform& canvas;          // the indicators and controls
    engine::Transform& panels;          // the panels, drawn above
};

void BindHud(const HudBuild& build, engine::Button& button, std::string operation,
             std::optional<engine::Value> argument = std::nullopt);
void BindManager(const HudBuild& build, engine::Button& button, std::string operation);

// The panels (HudPanels.cpp).
void BuildObjectivePanel(const HudBuild& build, bool show);
void BuildPausePanels(const HudBuild& build);
void BuildResultPanels(const HudBuild& build, TimeController& timer);
void BuildOfferPanels(const HudBuild& build);
void BuildLoading(const HudBuild& build);

}  // namespace content::gameplay
