#pragma once
// The world the game runs in, windowed or headless: the real clock, the
// progress store in the data folder, the game's scenes, the start scene loaded.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace app::window {

struct GameWorldOptions {
    std::filesystem::path dataDir;
    uint32_t seed = 1;
    std::string scene;                     // empty: the first of the build order
    std::unique_ptr<engine::Clock> clock;  // null: the real clock (benchmarks pass a virtual one)
};

// Null when the start scene does not exist (the world has logged which).
std::unique_ptr<engine::World> MakeGameWorld(GameWorldOptions options);

}  // namespace app::window
