#pragma once
// The game's one sound manager, kept alive across scene loads and reached
// through Instance(). It owns two channels: music on its own AudioSource and
// effects on the AudioSource of `resource` (its first child), plus the clips
// the rest of the game plays on them. A click anywhere in the game is
//
//     SoundManagerCV::Instance()->PlayOneShotSounds(SoundManagerCV::Instance()->click);
//
// or SoundManagerCV::PlayClickSound(), which also copes with no manager.
//
// A muted channel (its source disabled by the menu's mute) plays nothing: a
// new music clip is only stored and starts when the channel is enabled again.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace engine {
class AudioSource;
}

class SoundManagerCV : public engine::Behaviour {
    PATROL_OBJECT(SoundManagerCV, engine::Behaviour);

    // The running manager; null before the first one wakes or once it is gone.
    static SoundManagerCV* Instance();
    static void SetInstance(SoundManagerCV* manager);

    engine::Ref<engine::GameObject> resource;      // holds the effects channel
    std::shared_ptr<engine::AudioClip> BgSound;    // gameplay music
    std::shared_ptr<engine::AudioClip> menuSound;  // menu music
    std::shared_ptr<engine::AudioClip> click;
    std::shared_ptr<engine::AudioClip> LevelComplete;
    std::shared_ptr<engine::AudioClip> levelFail;
    std::shared_ptr<engine::AudioClip> timer;  // countdown tick, looped
    bool isDeletePrefs = false;                // wipe the whole store when it wakes

    static constexpr float kTimerVolume = 0.5f;

    // Music channel: `clip` from its start. A null clip silences the channel.
    void PlayAudio(std::shared_ptr<engine::AudioClip> clip);
    // Effects channel: `clip` from its start, cutting off the previous effect.
    void PlayOneShotSounds(std::shared_ptr<engine::AudioClip> clip);
    // As PlayOneShotSounds, then the music stops.
    void PlayOneShotSoundsFail(std::shared_ptr<engine::AudioClip> clip);
    // The tick looped at half volume on the effects channel; the music stops.
    void PlayTimmerSound();
    // The effects channel silent, not looping, back at full volume.
    void OffPlayTimmerSound();

    // The click on the running manager; nothing when there is none.
    static void PlayClickSound();

    engine::AudioSource* musicChannel() const;
    engine::AudioSource* effectsChannel() const;

    void Awake() override;

private:
    static inline engine::Ref<SoundManagerCV> instance_;
};
