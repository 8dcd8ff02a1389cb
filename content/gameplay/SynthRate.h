#pragma once

namespace content::gameplay {

// The rate of the clips the scene synthesises: enough for its beeps, bangs and sirens.
inline constexpr int kSynthSampleRate = 22050;

}  // namespace content::gameplay
