/*
 * Runs the window's frames: events first, then the world's frame with the UI drawn over it, then
 * the swap. Step does this once for a caller with its own loop, while Run repeats it until a stop
 * signal, a quit, a limit or a finished screenshot, and then tells the world to quit. The drawable
 * size kept here is shared by drawing, pointer input and screenshots.
 */
#include "app/window/WindowLoop.h"

#include <iostream>

#include "app/window/FramePacer.h"
#include "app/window/Screenshot.h"
#include "app/window/SdlAudioBackend.h"
#include "app/window/StopSignal.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace app::window {

WindowLoop::WindowLoop(engine::World& world, GlWindow& window)
    : world_(world), window_(window), layers_(world, window.sdl(), window.context()), input_(world) {
    if (!gamepads_.started()) engine::Debug::LogWarning("Gamepads are off: " + gamepads_.error());
    // The store links open in the desktop's browser; headless runs only log them.
    engine::Device::Of(world_).SetCanOpenBrowser(true);
    ApplyDrawableSize();
}

WindowLoop::~WindowLoop() {
    // The device thread stops here rather than whenever the world goes.
    engine::AudioSystem::Of(world_).SetBackend(nullptr);
}

// The pointer needs both sizes to convert points to pixels, while the UI and the renderer take
// pixels only. When minimised, those two keep their last usable size.
void WindowLoop::ApplyDrawableSize() {
    drawable_ = window_.drawableSize();
    const WindowSize points = window_.windowSize();
    input_.SetPointerSpace({points.width, points.height, drawable_.width, drawable_.height});
    if (drawable_.width <= 0 || drawable_.height <= 0) return;  // minimised
    engine::UiSystem::Of(world_).SetScreenSize(
        {static_cast<float>(drawable_.width), static_cast<float>(drawable_.height)});
    engine::RenderSystem::Of(world_).SetScreenSize(drawable_.width, drawable_.height);
}

// A quit does not cut the loop short: the queue is emptied and EndEvents still runs before false
// is returned. The layers see each event first, and their answer decides how much of it reaches
// the game.
bool WindowLoop::PollEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const bool taken = layers_.ProcessEvent(event);
        switch (input_.Handle(event, taken)) {
            case WindowRequest::Quit:
                open = false;
                break;
            case WindowRequest::ToggleInspector:
                layers_.ToggleInspector();
                break;
            case WindowRequest::None:
                break;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplyDrawableSize();
    }
    input_.EndEvents();
    return open;
}

// Unscaled time, so slowing or speeding up the game does not move the moment of the screenshot.
bool WindowLoop::Due(const ScreenshotRequest& request) const {
    return world_.time().unscaledTime >= request.afterSeconds;
}

void WindowLoop::DrawFrame() {
    layers_.BeginFrame(drawable_.width, drawable_.height);
    world_.Frame();
    layers_.DrawUi(world_, drawable_.width, drawable_.height);
    ++frames_;
}

void WindowLoop::Present() {
    window_.Swap();
    if (!firstShown_) firstShown_ = std::chrono::steady_clock::now();
    if (audioOpened_) return;
    // Set before the attempt, so a machine without a sound device gets one warning and not one
    // each frame.
    audioOpened_ = true;
    InstallSdlAudio(world_);
}

bool WindowLoop::Step() {
    if (!PollEvents()) return false;
    DrawFrame();
    Present();
    return true;
}

int WindowLoop::Run(const StopSignal& stop, const WindowRunOptions& options) {
    FramePacer pacer;
    engine::Device& device = engine::Device::Of(world_);
    int exitCode = 0;
    while (!stop.requested() && !world_.quitRequested()) {
        if (!PollEvents()) break;
        if (options.runSeconds > 0 && world_.time().realtimeSinceStartup >= options.runSeconds) break;
        // Checked before drawing: with maxFrames 3, frames 0, 1 and 2 are drawn and the next pass
        // ends. Frames already drawn through Step count as well.
        if (options.maxFrames > 0 && frames_ >= static_cast<uint64_t>(options.maxFrames)) break;
        DrawFrame();
        if (options.screenshot && Due(*options.screenshot)) {
            // Read before Present, because the back buffer's content is undefined after a swap.
            const Picture picture = ReadFrame(drawable_.width, drawable_.height);
            if (const std::string error = WritePng(picture, options.screenshot->file); !error.empty()) {
                std::cerr << "patrol: " << error << '\n';
                exitCode = 1;
            } else {
                std::cerr << "patrol: screenshot written to " << options.screenshot->file.string() << '\n';
            }
            // The run ends after one attempt, written or not; only a failed write makes the exit
            // code 1.
            break;
        }
        Present();
        // With vsync the swap already sets the pace. A run with a frame limit is not held back at
        // all.
        if (!window_.vsync() && options.maxFrames == 0) pacer.Wait(device.targetFrameRate());
    }
    // Reached by every way out of the loop above, so the world is told to quit after a signal or a
    // limit too.
    world_.Quit();
    return exitCode;
}

}  // namespace app::window
