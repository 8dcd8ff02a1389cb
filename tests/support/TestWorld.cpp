/*
 * Drives an engine world on a virtual clock. Each step moves the clock and then runs one frame,
 * and log lines are captured for reading back.
 */
#include "support/TestWorld.h"

namespace testing_support {

TestWorld::TestWorld(std::unique_ptr<engine::PrefsStore> prefs) {
    auto clock = std::make_unique<engine::VirtualClock>();
    // Taken before the move below empties the unique_ptr.
    clock_ = clock.get();
    engine::WorldOptions options;
    options.clock = std::move(clock);
    options.prefs = std::move(prefs);
    world_ = std::make_unique<engine::World>(std::move(options));
    world_->log().SetEcho(nullptr);
    world_->log().SetCapture(true);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(frameDt);
        world_->Frame();
    }
}

void TestWorld::StepSeconds(double seconds) {
    // A frame's worth of tolerance keeps 0.5 s from needing 31 frames of 1/60.
    const int frames = static_cast<int>(seconds / frameDt + 0.5);
    // At 1/60, 0.5 s gives int(30.5) = 30 frames; 0.001 s gives 0, raised to 1.
    Step(std::max(frames, 1));
}

std::vector<std::string> TestWorld::LogTexts() const {
    std::vector<std::string> out;
    for (const auto& line : world_->log().Peek()) out.push_back(line.text);
    return out;
}

}  // namespace testing_support
