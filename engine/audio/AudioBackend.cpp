/*
 * Records the latest submission and counts submissions, without playing any sound.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

void NullAudioBackend::Submit(std::span<const AudioVoice> voices, const AudioMixState& state) {
    voices_.assign(voices.begin(), voices.end());  // reuses its capacity
    state_ = state;
    ++submissions_;
}

}  // namespace engine
