#include "game/frontend/SoundManagerBuilder.h"

#include "engine/audio/AudioSource.h"
#include "game/frontend/SoundLibrary.h"
#include "game/frontend/SoundManagerCV.h"

namespace frontend {
namespace {

constexpr float kMusicVolume = 0.6f;

}  // namespace

engine::GameObject& BuildSoundManager(engine::World& world) {
    engine::GameObject* built = nullptr;
    world.Construct([&] {
        const SoundLibrary& clips = SoundLibrary::Get();
        engine::GameObject& go = world.CreateGameObject("SoundManager");
        go.SetTag("SoundManager");

        // Music loops and, once unmuted (the source enabled again), resumes
        // with the clip it was last given.
        auto& music = *go.AddComponent<engine::AudioSource>();
        music.SetLoop(true);
        music.SetPlayOnAwake(true);
        music.SetVolume(kMusicVolume);

        // Effects never layer: the mute and unmute switch this first child's
        // source along with the music.
        engine::GameObject& effectsObject = world.CreateGameObject("Effects", &go.transform());
        auto& effects = *effectsObject.AddComponent<engine::AudioSource>();
        effects.SetPlayOnAwake(false);
        effects.SetSingleVoice(true);

        auto& manager = *go.AddComponent<SoundManagerCV>();
        manager.resource = &effectsObject;
        manager.BgSound = clips.gameplayMusic;
        manager.menuSound = clips.menuMusic;
        manager.click = clips.click;
        manager.LevelComplete = clips.levelComplete;
        manager.levelFail = clips.levelFail;
        manager.timer = clips.countdownTick;
        built = &go;
    });
    return *built;
}

}  // namespace frontend
