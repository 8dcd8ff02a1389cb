#pragma once
// A garage and its level-selection screen as plain objects, wired the way the
// menu scene wires them, without the layout: five cars (prices 0, 100, 200,
// 300, 500), two stat bars, the buy, test-drive and customise buttons, the
// panels, a scene loader inside each loading overlay, the mode buttons (lock
// icon first, Button disabled) and one level panel per level mode holding a
// row of each button layout, levels 1 to 3, each button bound to
// PlayerSelection_KT.SetLevelValue. Panels start as the scene has them.

#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace sceneloader {
class SceneLoader;
}
class LevelSelection_KT;
class PlayerSelection_KT;
class filled;

namespace frontend_test {

// A level button: done mark, lock icon or current mark, lock overlay.
struct LevelButton {
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* done = nullptr;
    engine::GameObject* mark = nullptr;  // lock icon (LockingManager_KT) or current mark (LevelLockingChecker)
    engine::GameObject* overlay = nullptr;
};

enum class Layout { LockingManager, LockingChecker };

// One level button with its three children as the scene builds it: done mark
// and current mark hidden, lock icon and overlay shown, Button not usable.
LevelButton BuildLevelButton(engine::World& world, engine::Transform* parent, Layout layout, int id);

struct ModeButton {
    engine::GameObject* lock = nullptr;
    engine::Button* button = nullptr;
    bool IsOpen() const;
};

struct GarageHarness {
    static constexpr int kLevelsPerPanel = 3;
    static constexpr int kLevelModes = 4;

    // Builds in one construction; `adjust` may change the fields first.
    explicit GarageHarness(engine::World& world, const std::function<void(GarageHarness&)>& adjust = {});

    PlayerSelection_KT* garage = nullptr;
    std::vector<engine::GameObject*> cars;
    std::vector<filled*> bars;
    std::vector<engine::Image*> barImages;
    engine::Button* next = nullptr;
    engine::Button* back = nullptr;
    engine::Button* play = nullptr;
    engine::GameObject* buy = nullptr;
    engine::GameObject* testDrive = nullptr;
    engine::GameObject* customise = nullptr;
    engine::GameObject* lockSprite = nullptr;
    engine::GameObject* priceTag = nullptr;
    engine::Text* priceText = nullptr;
    engine::GameObject* notCash = nullptr;
    engine::GameObject* success = nullptr;
    engine::GameObject* menuCanvas = nullptr;
    engine::GameObject* levelCanvas = nullptr;
    engine::GameObject* fakeLoading = nullptr;
    engine::GameObject* arrows = nullptr;
    engine::GameObject* garageLoading = nullptr;
    sceneloader::SceneLoader* garageLoader = nullptr;
    engine::GameObject* garageAdBreak = nullptr;
    engine::Text* coinText = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* cameraDefault = nullptr;

    LevelSelection_KT* levels = nullptr;
    engine::GameObject* modes = nullptr;
    ModeButton stunt, drift, chase, desert, snow;
    std::vector<engine::GameObject*> levelPanels;       // by level mode
    std::vector<std::vector<LevelButton>> managerRows;  // by level mode, then level
    std::vector<std::vector<LevelButton>> checkerRows;
    engine::GameObject* levelsLoading = nullptr;
    sceneloader::SceneLoader* levelsLoader = nullptr;
    engine::GameObject* levelsAdBreak = nullptr;

    std::vector<engine::GameObject*> ActiveCars() const;
};

}  // namespace frontend_test
