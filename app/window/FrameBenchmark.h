#pragma once
// `patrol --bench-frames N`: N frames of a generated field of boxes as fast as
// the window allows (no vsync), then the figures on stderr: frames per second,
// draw calls and triangles per frame, and the time from the start of main() to
// the first frame on screen.

#include <chrono>

namespace app::window {

class StopSignal;

inline constexpr int kBenchBoxes = 2000;

int RunFrameBenchmark(int frames, std::chrono::steady_clock::time_point processStart, const StopSignal& stop);

}  // namespace app::window
