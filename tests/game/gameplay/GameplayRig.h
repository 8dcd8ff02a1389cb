#pragma once
// A small gameplay scene for the level-play tests: the level manager with the
// player's car, one level configuration with its markers, the mission timer
// and the HUD with every panel it switches, built with the store already
// holding the game mode, level mode and level number.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace engine {
class Rigidbody;
class Text;
}  // namespace engine
class LevelManager_CV;
class LevelProperties_KT;
class TimeController;
class UiManagerObject_CV;

namespace gameplay_test {

class GameplayRig;

struct RigOptions {
    std::string gameMode = "challange";
    int levelMode = 0;
    int level = 1;
    int objectives = 3;
    int drops = 0;
    std::vector<int> limits{60, 90, 120};
    int selectedCar = 0;  // "SELECTEDPlayer"
    int cars = 1;         // player cars; the first is the one in use in challenge levels
    // Runs after the objects are made and before they wake.
    std::function<void(GameplayRig&)> beforeWake = nullptr;
};

class GameplayRig {
public:
    explicit GameplayRig(RigOptions options = {});

    testing_support::TestWorld tw;
    LevelManager_CV* manager = nullptr;
    LevelProperties_KT* level = nullptr;
    TimeController* timer = nullptr;
    UiManagerObject_CV* hud = nullptr;
    engine::Rigidbody* car = nullptr;
    std::vector<engine::GameObject*> cars;
    std::vector<engine::GameObject*> markers;
    std::vector<engine::GameObject*> drops;
    engine::Text* timerText = nullptr;
    engine::Text* objectiveText = nullptr;

    engine::GameObject& panel(const std::string& name);
    // Names of the markers and drops shown now.
    std::vector<std::string> Shown();
    // Progression events sent since the last call, as "status name score".
    std::vector<std::string> Progression();

private:
    void Build(const RigOptions& options);
    engine::GameObject& Panel(const std::string& name, engine::Transform& parent, bool active = false);
};

}  // namespace gameplay_test
