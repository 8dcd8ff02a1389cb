#pragma once
// A world on the virtual clock for tests: build objects, step frames or seconds,
// read the captured log.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace testing_support {

class TestWorld {
public:
    explicit TestWorld(std::unique_ptr<engine::PrefsStore> prefs = nullptr);

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }
    engine::VirtualClock& clock() { return *clock_; }

    // Runs `frames` frames of frameDt each.
    void Step(int frames = 1);
    // Runs frames of frameDt until `seconds` of real time have passed.
    void StepSeconds(double seconds);
    double frameDt = 1.0 / 60.0;

    std::vector<engine::LogLine> TakeLog() { return world_->log().Take(); }
    // Whole captured lines equal to `text` (LogSink::Contains).
    bool LogContains(std::string_view text) const { return world_->log().Contains(text); }
    size_t LogCount(std::string_view text) const { return world_->log().Count(text); }
    // Every captured line's text, in order (left in place).
    std::vector<std::string> LogTexts() const;

private:
    engine::VirtualClock* clock_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
