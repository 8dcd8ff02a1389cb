/*
 * Keeps a running due time that moves on by one frame per call, so a slightly late frame is made
 * up by a shorter sleep in the next.
 */
#include "app/window/FramePacer.h"

#include <thread>

namespace app::window {

void FramePacer::Wait(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate)));
    const Clock::time_point now = Clock::now();
    // At 60 fps a frame is about 16.7 ms, so being more than about 67 ms late restarts the
    // schedule from now.
    if (next_ == Clock::time_point{} || now - next_ > frame * 4) next_ = now;
    next_ += frame;
    std::this_thread::sleep_until(next_);
}

}  // namespace app::window
