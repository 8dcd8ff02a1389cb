#pragma once
// Holds a loop to a frame rate where nothing else does (headless, or a window
// without vsync): sleeps until the next frame is due, and starts afresh after
// a stall instead of racing to catch up.

#include <chrono>

namespace app::window {

class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 60;

    // `framesPerSecond` not above 0 means the default.
    void Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace app::window
