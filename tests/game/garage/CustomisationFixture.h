#pragma once
// One customisable car on the garage screen as plain objects, wired the way the
// menu scene wires them: vehicle selection showing the car, the customisation
// manager with three item buttons per list (selection mark, lock mark and, for
// decals, a price label as children), its buy buttons and messages, the camera
// views, and the customisation panels with their tab buttons.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Button;
class Material;
class Text;
}  // namespace engine
class CameraRotation_KT;
class PayercusmaizationMangment;
class Payercusmaizationui;
class PlayerCustomization;
class PlayerSelection_KT;

namespace garage_test {

struct CustomisationFixture {
    static constexpr int kPlayerID = 3;
    static constexpr int kItems = 3;  // per list, item 0 free
    static constexpr int kWheels = 4;

    explicit CustomisationFixture(engine::World& world);

    // The parts of a list shown on the car, by index.
    std::vector<int> ShownSpoilers() const;
    std::vector<int> ShownDecals() const;
    // The tyre sets shown at each wheel position.
    std::vector<std::vector<int>> ShownTyres() const;
    std::string BodyTexture() const;

    engine::GameObject* car = nullptr;
    PlayerCustomization* customization = nullptr;
    std::shared_ptr<engine::Material> body;
    PlayerSelection_KT* selection = nullptr;
    engine::GameObject* menuCanvas = nullptr;
    engine::GameObject* camera = nullptr;
    CameraRotation_KT* pivot = nullptr;

    PayercusmaizationMangment* manager = nullptr;
    std::vector<engine::GameObject*> colourButtons, tyreButtons, spoilerButtons, decalButtons;
    engine::GameObject *buyColour = nullptr, *buyTyres = nullptr, *buySpoiler = nullptr, *buyDecals = nullptr;
    engine::GameObject *success = nullptr, *noCash = nullptr;
    engine::Button *next = nullptr, *back = nullptr;
    engine::GameObject *colourView = nullptr, *defaultView = nullptr;

    Payercusmaizationui* panels = nullptr;
    engine::GameObject* screen = nullptr;
    engine::GameObject *colourPanel = nullptr, *tyrePanel = nullptr, *spoilerPanel = nullptr;
    engine::Button *colourTab = nullptr, *tyreTab = nullptr, *spoilerTab = nullptr, *decalTab = nullptr;
    engine::Text* coins = nullptr;
};

}  // namespace garage_test
