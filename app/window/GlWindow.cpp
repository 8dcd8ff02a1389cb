/*
 * Builds the window in steps that depend on each other: SDL video, the GL attributes, the window,
 * its context, then the swap interval. Open stops at the first step that fails, puts the reason in
 * `error` and returns null; the half-built GlWindow then releases what it already holds through
 * its members.
 */
#include "app/window/GlWindow.h"

#include <cstdlib>

namespace app::window {
namespace {

// SDL reads these when it creates the window and the context, so they must be set before both. The
// chain stops at the first refusal, which leaves SDL_GetError describing that one.
bool SetGlAttributes() {
    return SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3) == 0 &&
           SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3) == 0 &&
           SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE) == 0 &&
           SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1) == 0 && SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24) == 0 &&
           SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8) == 0;
}

}  // namespace

// A variable that is set but empty counts as unset; either one with a value is enough. Nothing is
// connected to here, so opening the window can still fail.
bool DisplayAvailable(std::string& why) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        why = "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
        return false;
    }
    return true;
}

std::unique_ptr<GlWindow> GlWindow::Open(const GlWindowOptions& options, std::string& error) {
    // The game stops on SIGINT/SIGTERM itself (StopSignal.h), committing the store.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto window = std::make_unique<GlWindow>(Private{});
    if (!window->video_.started()) {
        error = "no display: " + window->video_.error();
        return nullptr;
    }
    if (!SetGlAttributes()) {
        error = std::string("OpenGL attributes refused: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.size.width, options.size.height, flags));
    if (!window->window_) {
        error = std::string("the window does not open: ") + SDL_GetError();
        return nullptr;
    }
    window->context_.reset(SDL_GL_CreateContext(window->window_.get()));
    if (!window->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // this one. vsync_ is true only when it was both asked for and accepted, so a refusal is not
    // an error.
    window->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    return window;
}

// In pixels, as the GL viewport needs; on a high-DPI display this can be larger than windowSize(),
// which is in SDL's window coordinates.
WindowSize GlWindow::drawableSize() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

WindowSize GlWindow::windowSize() const {
    WindowSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

}  // namespace app::window
