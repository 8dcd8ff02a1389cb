/*
 * Routes clips to two audio sources, one for music and one for effects, through one helper that
 * stores the clip and starts it only on a live source. Awake settles which manager the static
 * reference names, so a caller of Instance() gets null until one has woken. The timer tick borrows
 * the effects source and changes its loop and volume, and these settings stay until
 * OffPlayTimmerSound resets them.
 */
#include "game/frontend/SoundManagerCV.h"

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"

PATROL_REFLECT(SoundManagerCV) {
    type.staticProperty(
        "Instance", [] { return engine::Ref<SoundManagerCV>(SoundManagerCV::Instance()); },
        [](engine::Ref<SoundManagerCV> manager) { SoundManagerCV::SetInstance(manager.get()); });
    type.field("resource", &SoundManagerCV::resource);
    type.field("BgSound", &SoundManagerCV::BgSound);
    type.field("menuSound", &SoundManagerCV::menuSound);
    type.field("click", &SoundManagerCV::click);
    type.field("LevelComplete", &SoundManagerCV::LevelComplete);
    type.field("levelFail", &SoundManagerCV::levelFail);
    type.field("timer", &SoundManagerCV::timer);
    type.field("isDeletePrefs", &SoundManagerCV::isDeletePrefs);
    type.method("PlayAudio", &SoundManagerCV::PlayAudio);
    type.method("PlayOneShotSounds", &SoundManagerCV::PlayOneShotSounds);
    type.method("PlayOneShotSoundsFail", &SoundManagerCV::PlayOneShotSoundsFail);
    type.method("PlayTimmerSound", &SoundManagerCV::PlayTimmerSound);
    type.method("OffPlayTimmerSound", &SoundManagerCV::OffPlayTimmerSound);
}

namespace {

// Sets the clip and plays it when the channel is live. A muted (disabled)
// channel keeps the clip for later rather than logging a refused Play.
void PlayOn(engine::AudioSource* channel, std::shared_ptr<engine::AudioClip> clip) {
    if (!channel) return;
    channel->SetClip(std::move(clip));
    if (channel->isActiveAndEnabled()) channel->Play();
}

}  // namespace

SoundManagerCV* SoundManagerCV::Instance() {
    return instance_.get();
}

void SoundManagerCV::SetInstance(SoundManagerCV* manager) {
    instance_ = manager;
}

engine::AudioSource* SoundManagerCV::musicChannel() const {
    return GetComponent<engine::AudioSource>();
}

// Null when `resource` is unset or carries no AudioSource, so each caller has to check before
// using it.
engine::AudioSource* SoundManagerCV::effectsChannel() const {
    return resource ? resource->GetComponent<engine::AudioSource>() : nullptr;
}

void SoundManagerCV::Awake() {
    // A manager of another world (a test's earlier one) does not count.
    if (SoundManagerCV* running = Instance(); running && running != this && &running->world() == &world()) {
        // A copy from a scene loaded again: the first manager keeps playing.
        world().Destroy(&gameObject());
        // Returning here keeps the copy from taking over the static reference and from wiping the
        // store through isDeletePrefs.
        return;
    }
    SetInstance(this);
    world().DontDestroyOnLoad(gameObject());
    if (isDeletePrefs) engine::Prefs::DeleteAll();
}

void SoundManagerCV::PlayAudio(std::shared_ptr<engine::AudioClip> clip) {
    PlayOn(musicChannel(), std::move(clip));
}

void SoundManagerCV::PlayOneShotSounds(std::shared_ptr<engine::AudioClip> clip) {
    PlayOn(effectsChannel(), std::move(clip));
}

void SoundManagerCV::PlayOneShotSoundsFail(std::shared_ptr<engine::AudioClip> clip) {
    PlayOneShotSounds(std::move(clip));
    // The music stops even when the effects channel is missing or muted, since PlayOn then simply
    // returns.
    if (engine::AudioSource* music = musicChannel()) music->Stop();
}

void SoundManagerCV::PlayTimmerSound() {
    if (engine::AudioSource* effects = effectsChannel()) {
        // Loop and volume belong to the source, not the clip: OffPlayTimmerSound has to run before
        // another effect is played, or that one loops at 0.5 too.
        effects->SetVolume(kTimerVolume);
        effects->SetLoop(true);
        PlayOn(effects, timer);
    }
    if (engine::AudioSource* music = musicChannel()) music->Stop();
}

// Volume goes to a fixed 1, whatever it was before the tick. The music that PlayTimmerSound
// stopped is not restarted here.
void SoundManagerCV::OffPlayTimmerSound() {
    engine::AudioSource* effects = effectsChannel();
    if (!effects) return;
    effects->SetLoop(false);
    effects->SetVolume(1);
    effects->Stop();
}

void SoundManagerCV::PlayClickSound() {
    if (SoundManagerCV* manager = Instance()) manager->PlayOneShotSounds(manager->click);
}
