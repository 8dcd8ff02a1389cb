/*
 * Builds the sound manager and a menu with the objects it drives, then assigns them to the menu's
 * fields, all inside a single Construct call. The harness keeps a plain pointer to the objects a
 * test wants to inspect and frees nothing itself, so it must not be used after the world is gone.
 */
#include "MenuHarness.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/SoundManagerBuilder.h"
#include "game/frontend/SoundManagerCV.h"

namespace frontend_test {

MenuHarness::MenuHarness(engine::World& world, const std::function<void(MainMenu_KT&)>& adjust) {
    world.Construct([&] {
        engine::GameObject& sound = frontend::BuildSoundManager(world);
        music = sound.GetComponent<engine::AudioSource>();
        // The effects channel is a separate source from the music, which lets tests detect a click
        // while the menu music is playing.
        effects = sound.GetComponent<SoundManagerCV>()->effectsChannel();

        engine::GameObject& root = world.CreateGameObject("MainMenu");
        menu = root.AddComponent<MainMenu_KT>();
        // Makes a named child of the menu's root in the given state and returns its address for
        // both the harness and the menu.
        auto object = [&](const char* name, bool active) {
            engine::GameObject& go = world.CreateGameObject(name, &root.transform());
            go.SetActive(active);
            return &go;
        };
        // The two buttons start as they look with sound on: Mute visible, Unmute hidden.
        soundOn = object("Unmute", false);
        soundOff = object("Mute", true);
        ExitDialog = object("ExitDialog", false);
        settingPannel = object("Settings", false);
        Modes = object("Modes", false);
        ModeSelection = object("ModeSelection", false);
        rewarded = object("Rewarded", false);
        // The label sits under the rewarded panel, so it appears and disappears with it.
        rewardedLabel = world.CreateGameObject("Message", &rewarded->transform()).AddComponent<engine::Text>();
        lMark = object("Low", false);
        MMark = object("Medium", false);
        HMark = object("High", false);
        arrow = object("Arrows", false);
        steering = object("Steering", false);
        tild = object("Tilt", false);
        volume = object("Volume", true)->AddComponent<engine::Slider>();
        // Bound by type and operation name to the root, which carries the menu component, so a
        // change of the slider's value calls SettingVolume.
        volume->onValueChanged.AddBoundCall({&root, "MainMenu_KT", "SettingVolume"});
        CoinText = object("Coins", true)->AddComponent<engine::Text>();
        CoinOnSpin = object("SpinCoins", true)->AddComponent<engine::Text>();

        menu->soundOn = soundOn;
        menu->soundOff = soundOff;
        menu->ExitDialog = ExitDialog;
        menu->settingPannel = settingPannel;
        menu->Modes = Modes;
        menu->ModeSelection = ModeSelection;
        menu->rewarded = rewarded;
        menu->lMark = lMark;
        menu->MMark = MMark;
        menu->HMark = HMark;
        menu->arrow = arrow;
        menu->steering = steering;
        menu->tild = tild;
        menu->volume_value = volume;
        menu->CoinText = CoinText;
        menu->CoinOnSpin = CoinOnSpin;
        // Runs after the assignments, so it can replace or clear any field set above and add
        // objects to the same construction.
        if (adjust) adjust(*menu);
    });
}

}  // namespace frontend_test
