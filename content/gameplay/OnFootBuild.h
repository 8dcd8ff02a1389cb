#pragma once
// Walking in the gameplay scene: the player starts on foot at the level's
// character pose beside the parked car, walks with camera-relative controls
// (keys, the pad's stick or the on-screen stick) and gets in and out of any
// player car at its handle with E, the pad's Y or the on-screen buttons. The
// HUD, the cameras, the minimap and the navigation arrow follow the body in
// use.

#include <vector>

#include "engine/core/World.h"

namespace character {
class ThirdPersonCharacter;
}
namespace vehicle {
class VehicleCamera;
class VehicleController;
}  // namespace vehicle
class GameManager;
class LevelManager_CV;
class UiManagerObject_CV;

namespace content::gameplay {

struct OnFootSetup {
    std::vector<vehicle::VehicleController*> cars;  // every player car, by vehicle number
    int vehicle = 0;                                // the chosen one, parked beside the character
    character::ThirdPersonCharacter* walker = nullptr;
    vehicle::VehicleCamera* follow = nullptr;
    LevelManager_CV* manager = nullptr;
    UiManagerObject_CV* hud = nullptr;
    float fallHeight = -20;  // below this the map's cars are put back
};

// Call inside the scene's construction scope, once the HUD, the level
// manager (with its on-foot camera) and the navigation canvas exist.
GameManager& BuildOnFoot(engine::World& world, const OnFootSetup& setup);

}  // namespace content::gameplay
