#pragma once
// "GamePlay_KT": every level of every mode, built from what the menu stored
// just before loading it: the game mode ("GameMode"), the level mode
// ("selectMode"), the level number ("CURRENT_LEVEL"), the car
// ("SELECTEDPlayer") and the free-roam variant ("FreeRoamVariant").

namespace engine {
class World;
}

namespace content {

void BuildGamePlayScene(engine::World& world);

}  // namespace content
