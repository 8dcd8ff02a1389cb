#include "game/frontend/SoundLibrary.h"

#include <cmath>
#include <vector>

#include "game/frontend/GameSounds.h"

namespace frontend {
namespace {

using Maker = std::shared_ptr<engine::AudioClip> (*)();

// A deferred clip of `seconds` (the length `make` gives it): synthesising
// waits until a sound device means to play it, and never happens in a run
// without one.
std::shared_ptr<engine::AudioClip> Deferred(const char* name, double seconds, Maker make) {
    const auto frames = static_cast<int64_t>(std::lround(seconds * sounds::kSampleRate));
    return engine::AudioClip::CreateDeferred(name, 1, sounds::kSampleRate, frames, [make] {
        const std::shared_ptr<engine::AudioClip> made = make();
        const std::span<const float> samples = made->data();
        return std::vector<float>(samples.begin(), samples.end());
    });
}

}  // namespace

const SoundLibrary& SoundLibrary::Get() {
    static const SoundLibrary library{
        Deferred("Menu music", 8 * 4 * 60.0 / 120.0, sounds::MenuMusic),
        Deferred("Gameplay music", 8 * 4 * 60.0 / 132.0, sounds::GameplayMusic),
        Deferred("Click", 0.05, sounds::Click),
        Deferred("Level complete", 1.3, sounds::LevelComplete),
        Deferred("Level fail", 1.75, sounds::LevelFail),
        Deferred("Countdown tick", 1.0, sounds::CountdownTick),
    };
    return library;
}

}  // namespace frontend
