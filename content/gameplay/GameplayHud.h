#pragma once
// The HUD canvas of the gameplay scene: the top bar (pause, coins, level,
// timer, objective line), the indicators (health, fuel, nitro, wanted level,
// speed with its unit), the on-screen driving controls and every panel the
// HUD manager switches (objective, pause, settings, fail, complete with its
// money counter, out of fuel, repair, not enough coins, rewarded offer,
// rate us, advert break, speed reward, loading with the scene loader). Each
// button is bound to a registered operation by name, as a scene binds it.

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Text;
}
namespace vehicle {
class VehicleController;
}
class LevelManager_CV;
class MobileControls;
class TimeController;
class UiManagerObject_CV;

namespace content::gameplay {

struct HudSetup {
    bool freeMode = false;
    bool showStatement = true;  // snow levels push none
    std::string levelLabel;     // "LEVEL 3", "FREE ROAM"
    std::vector<vehicle::VehicleController*> cars;
    LevelManager_CV* manager = nullptr;
};

struct HudParts {
    UiManagerObject_CV* hud = nullptr;
    TimeController* timer = nullptr;
    MobileControls* controls = nullptr;
    engine::Text* objectiveLine = nullptr;
    engine::GameObject* complete = nullptr;   // the complete panel, for extra components
    engine::GameObject* dashboard = nullptr;  // carries the speed read-out (vehicle::VehicleDashboard)
};

// Call inside the scene's construction scope.
HudParts BuildGameplayHud(engine::World& world, const HudSetup& setup);

}  // namespace content::gameplay
