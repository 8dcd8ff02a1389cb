#pragma once
// The state a driver run shares between its commands: the world on its virtual
// clock, the frame length, and the extension points other parts of the app fill
// in (UI state, clicks, input, ads, analytics).

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace app::driver {

using Json = nlohmann::json;

class Session {
public:
    explicit Session(std::unique_ptr<engine::World> world, engine::VirtualClock& clock)
        : world_(std::move(world)), clock_(clock) {}

    engine::World& world() { return *world_; }
    engine::VirtualClock& clock() { return clock_; }

    double frameDt = 1.0 / 60.0;
    bool booted = false;
    bool quitRequested = false;
    std::function<bool()> stopRequested;  // empty: never

    // The run should end: quit was asked for or a stop signal came.
    bool Stopping() const { return quitRequested || (stopRequested && stopRequested()); }

    // Runs one frame of frameDt.
    void Frame() {
        clock_.Advance(frameDt);
        world_->Frame();
    }

    // UI state of one component for references and the `ui` command (filled by
    // the UI drawing of the app); returns false when the component is not a UI
    // element.
    using StateOf = std::function<bool(const engine::Component&, Json& state)>;
    std::vector<StateOf> uiState;

private:
    std::unique_ptr<engine::World> world_;
    engine::VirtualClock& clock_;
};

}  // namespace app::driver
