#pragma once
// The synthesised clips of crashes and explosions, made the first time a
// scene asks for them and shared by every world from then on (a clip's
// samples never change). About 4 s of sound in all, a few milliseconds of work.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::gameplay {

struct DamageSounds {
    static const DamageSounds& Get();

    std::vector<std::shared_ptr<engine::AudioClip>> crashes;  // a few thuds of metal, picked at random
    std::shared_ptr<engine::AudioClip> explosion;
};

}  // namespace content::gameplay
