#pragma once
// The windowed game: one frame is
//   events (the UI layer first) → input → renderer.BeginFrame → World::Frame
//   → UI layer → screenshot when due → swap.
// The world runs on the real clock; sound goes to an SDL device, opened once
// the first frame is on screen: finding there is none can take a tenth of a
// second, which the splash's wait then hides.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/window/FrameLayers.h"
#include "app/window/GlWindow.h"
#include "app/window/SdlInput.h"
#include "app/window/SdlSubsystem.h"
#include "engine/core/World.h"

namespace app::window {

class StopSignal;

struct ScreenshotRequest {
    std::filesystem::path file;
    double afterSeconds = 0;  // of unscaled game time, so a paused game still gets its picture
};

struct WindowRunOptions {
    double runSeconds = 0;  // 0: until the window closes or the game quits
    std::optional<ScreenshotRequest> screenshot;
    int maxFrames = 0;  // 0: no limit (the frame benchmark sets one)
};

class WindowLoop {
public:
    // Opens the game's world in `window`: installs the renderer, the UI layer,
    // sound and input. The window must outlive this.
    WindowLoop(engine::World& world, GlWindow& window);
    // Hands the world back with null render and audio backends.
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until a stop; then quits the world, committing the store. Returns the
    // exit code: non-zero when the screenshot could not be written.
    int Run(const StopSignal& stop, const WindowRunOptions& options);
    // One frame as Run draws it, without pacing or the world's quit (the
    // start-up benchmark steps frames itself). False when the window asked to close.
    bool Step();

    uint64_t framesRun() const { return frames_; }
    // Steady-clock time when the first frame was on screen.
    std::optional<std::chrono::steady_clock::time_point> firstFrameShown() const { return firstShown_; }
    render::RenderStats lastFrameStats() const { return layers_.stats(); }

private:
    // False when the window asked to close.
    bool PollEvents();
    void ApplyDrawableSize();
    bool Due(const ScreenshotRequest& request) const;
    void DrawFrame();
    // Swaps, and opens the sound device after the first swap.
    void Present();

    engine::World& world_;
    GlWindow& window_;
    SdlSubsystem gamepads_{SDL_INIT_GAMECONTROLLER};
    FrameLayers layers_;
    SdlInput input_;
    WindowSize drawable_;
    uint64_t frames_ = 0;
    std::optional<std::chrono::steady_clock::time_point> firstShown_;
    bool audioOpened_ = false;
};

}  // namespace app::window
