#pragma once
// A main menu with every panel, mark and label it drives, as plain objects,
// and the persistent sound manager: what the menu scene gives MainMenu_KT,
// without the layout. The marks start hidden, as in the scene.

#include <functional>

#include "engine/core/World.h"
#include "game/frontend/MainMenu_KT.h"

namespace engine {
class AudioSource;
class Slider;
class Text;
}  // namespace engine

namespace frontend_test {

struct MenuHarness {
    // Builds in one construction, so the menu wakes with its fields set;
    // `adjust` may change them first.
    explicit MenuHarness(engine::World& world, const std::function<void(MainMenu_KT&)>& adjust = {});

    MainMenu_KT* menu = nullptr;
    engine::GameObject* soundOn = nullptr;
    engine::GameObject* soundOff = nullptr;
    engine::GameObject* ExitDialog = nullptr;
    engine::GameObject* settingPannel = nullptr;
    engine::GameObject* Modes = nullptr;
    engine::GameObject* ModeSelection = nullptr;
    engine::GameObject* rewarded = nullptr;
    engine::Text* rewardedLabel = nullptr;
    engine::GameObject* lMark = nullptr;
    engine::GameObject* MMark = nullptr;
    engine::GameObject* HMark = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* steering = nullptr;
    engine::GameObject* tild = nullptr;
    engine::Slider* volume = nullptr;
    engine::Text* CoinText = nullptr;
    engine::Text* CoinOnSpin = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
};

}  // namespace frontend_test
