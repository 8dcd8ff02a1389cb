/*
 * Opens an invisible SDL window with its GL context and returns both as one owning object. A size
 * that is not positive throws, while a failure in SDL gives null and a reason. The caller then
 * knows why nothing can be drawn.
 */
#include "HiddenGlWindow.h"

#include <SDL.h>

#include <stdexcept>

namespace testing_support {

std::unique_ptr<HiddenGlWindow> HiddenGlWindow::Open(int width, int height, std::string& whyNot) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("window size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is not positive");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("SDL video does not start: ") + SDL_GetError();
        return nullptr;
    }
    // Owning the object from here lets the early returns below free a window already made.
    std::unique_ptr<HiddenGlWindow> gl(new HiddenGlWindow());
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    gl->window_ = SDL_CreateWindow("drawing test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!gl->window_) {
        whyNot = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    gl->context_ = SDL_GL_CreateContext(gl->window_);
    if (!gl->context_) {
        whyNot = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    gl->width_ = width;
    gl->height_ = height;
    return gl;
}

HiddenGlWindow::~HiddenGlWindow() {
    // The context goes before its window; either may be null after a failed Open.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

}  // namespace testing_support
