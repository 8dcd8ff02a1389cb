#pragma once
// Static front of the current world's listener, as game code uses it: the master
// volume and a pause of every source. Without a world reads give the defaults
// and writes are dropped.

#include "engine/core/Reflection.h"

namespace engine {

class AudioListener {
    PATROL_STATIC_CLASS(AudioListener);

    static float volume();
    static void SetVolume(float volume);  // clamped to [0, 1]
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
