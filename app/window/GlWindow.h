#pragma once
// The game's window: SDL video, a resizable window and an OpenGL 3.3 core
// context made current, with vsync when the driver offers it.

#include <SDL.h>

#include <memory>
#include <string>

#include "app/window/SdlSubsystem.h"
#include "app/window/WindowSize.h"

namespace app::window {

struct GlWindowOptions {
    WindowSize size;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Patrol";
};

class GlWindow {
public:
    // Null with `error` naming what failed (no display, no GL 3.3 core, ...).
    static std::unique_ptr<GlWindow> Open(const GlWindowOptions& options, std::string& error);
    ~GlWindow() = default;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdl() const { return window_.get(); }
    SDL_GLContext context() const { return context_.get(); }
    bool vsync() const { return vsync_; }
    WindowSize drawableSize() const;
    WindowSize windowSize() const;
    void Swap() { SDL_GL_SwapWindow(window_.get()); }

    struct Private {};
    explicit GlWindow(Private) {}

private:
    struct WindowDestroyer {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct ContextDeleter {
        void operator()(void* context) const { SDL_GL_DeleteContext(context); }
    };

    // Members go in reverse: the context, then the window, then video.
    SdlSubsystem video_{SDL_INIT_VIDEO};
    std::unique_ptr<SDL_Window, WindowDestroyer> window_;
    std::unique_ptr<void, ContextDeleter> context_;
    bool vsync_ = false;
};

// Whether a display can be reached at all; when not, `why` says so in a few words.
bool DisplayAvailable(std::string& why);

}  // namespace app::window
