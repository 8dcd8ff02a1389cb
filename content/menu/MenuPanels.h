#pragma once
// The menu scene's panels, one builder each. Every builder puts its panel
// under the menu canvas, hands the panel's objects to MainMenu_KT and binds
// its buttons to the menu's operations by name, as a scene file would.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/core/World.h"

class MainMenu_KT;

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace sceneloader {
class SceneLoader;
}

namespace content::menu {

struct MenuBuild {
    engine::World& world;
    engine::GameObject& menuObject;  // carries MainMenu_KT
    MainMenu_KT& menu;
    engine::Transform& canvas;
};

// Clicking `button` calls the menu's `operation`, with `argument` when given.
void BindMenu(const MenuBuild& build, engine::Button& button, std::string operation,
              std::optional<engine::Value> argument = std::nullopt);
// A hidden full-screen shade named `name` holding a centred "Window" of
// `size`, titled `title`; returns the window.
engine::Transform& MakeModal(const MenuBuild& build, std::string name, engine::Vector2 size, std::string title);
// Esc and the pad's B press `button` while the panel on `screen` (or, for a
// modal's window, on its shade) is the top-most; makes `screen` a panel
// (non-modal) when it is none yet.
void SetCancel(engine::GameObject& screen, engine::Button& button);
// The keyboard's focus starts on `button` when the panel on `screen` comes up.
void SetFirstSelected(engine::GameObject& screen, engine::Button& button);
void SetModalCancel(engine::Transform& window, engine::Button& button);

void BuildTopBar(const MenuBuild& build);
// Returns the daily-reward button, for the caller to bind once the rewards
// panel exists (built last, so it shows above every other panel).
engine::Button& BuildMainButtons(const MenuBuild& build);
void BuildModeSelectionPanel(const MenuBuild& build);
void BuildModesPanel(const MenuBuild& build);
void BuildSettingsPanel(const MenuBuild& build);
void BuildExitDialog(const MenuBuild& build);
void BuildRewardedMessage(const MenuBuild& build);
// Every scene loader gets the loading screen's advert handling.
void AddLoaderAds(sceneloader::SceneLoader& loader);
// "+N" flying to the first of `balances` on screen whenever the balance grows.
void BuildCoinGainFlyer(engine::World& world, engine::Transform& overlays,
                        std::vector<engine::Ref<engine::Text>> balances);

}  // namespace content::menu
