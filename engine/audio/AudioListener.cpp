/*
 * Forwards static volume and pause calls to the AudioSystem of the current world, which is looked
 * up on every call, so no state lives here. AudioSystem::Of adds a system where there is none, so
 * even a read can create one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

PATROL_REFLECT(AudioListener) {
    type.staticProperty("volume", &AudioListener::volume, &AudioListener::SetVolume);
    type.staticProperty("pause", &AudioListener::pause, &AudioListener::SetPause);
}

float AudioListener::volume() {
    World* w = World::Current();
    return w ? AudioSystem::Of(*w).volume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (World* w = World::Current()) AudioSystem::Of(*w).SetVolume(volume);
}

bool AudioListener::pause() {
    World* w = World::Current();
    return w && AudioSystem::Of(*w).listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (World* w = World::Current()) AudioSystem::Of(*w).SetListenerPaused(paused);
}

}  // namespace engine
