#pragma once
// The typing routine shared by the typewriter texts: the pace is kept on the
// real clock and measured from the routine's start, so a slow frame delays one
// letter, not every letter after it, and a paused game types on.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

#include "engine/core/World.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace effects {

struct TypewriterPace {
    float startDelay;   // before the first letter
    float letterDelay;  // after each letter, before its tick
    float endDelay;     // after the last letter
};

// Real seconds since start-up on the current world's clock.
double RealNow();

// Waits until the real clock reaches `until` (checked every frame).
engine::Routine WaitForRealTimeReached(double until);

// Empties `target`, then appends the characters of `statement` one by one at
// `pace`, playing `tick` on `source` after each (UTF-8 sequences stay whole).
engine::Routine TypeOut(engine::Ref<engine::Text> target, engine::Ref<engine::AudioSource> source,
                        std::shared_ptr<engine::AudioClip> tick, std::string statement, TypewriterPace pace);

}  // namespace effects
