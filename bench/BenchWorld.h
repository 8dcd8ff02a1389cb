#pragma once
// A world on a virtual clock with a silent log, for benchmarks.

#include <memory>

#include "engine/core/World.h"

namespace bench {

struct BenchWorld {
    BenchWorld() {
        auto c = std::make_unique<engine::VirtualClock>();
        clock = c.get();
        engine::WorldOptions options;
        options.clock = std::move(c);
        world = std::make_unique<engine::World>(std::move(options));
        world->log().SetEcho(nullptr);
    }
    // One frame of 1/60 s.
    void Frame() {
        clock->Advance(1.0 / 60.0);
        world->Frame();
    }
    engine::VirtualClock* clock;
    std::unique_ptr<engine::World> world;
};

}  // namespace bench
