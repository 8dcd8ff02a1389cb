#pragma once
// A hidden SDL window with a current OpenGL 3.3 core context, for the drawing
// tests. SDL's video stays up once started: stopping it unloads the GL driver,
// whose own allocations a leak check could then no longer place.

#include <memory>
#include <string>

struct SDL_Window;

namespace testing_support {

class HiddenGlWindow {
public:
    // Null, with the reason in `whyNot`, when no window or context can be made here.
    static std::unique_ptr<HiddenGlWindow> Open(int width, int height, std::string& whyNot);
    ~HiddenGlWindow();
    HiddenGlWindow(const HiddenGlWindow&) = delete;
    HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    void* context() const { return context_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    HiddenGlWindow() = default;

    SDL_Window* window_ = nullptr;  // owned: SDL frees it
    void* context_ = nullptr;       // owned: SDL frees it
    int width_ = 0, height_ = 0;
};

}  // namespace testing_support
