#pragma once
// A hidden SDL window with an OpenGL 3.3 core context and a framebuffer of
// its own to draw into and read back, for the renderer's drawing tests.

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace render_test {

struct Rgb {
    float r, g, b;
};

class OffscreenGl {
public:
    // Null, with the reason in `whyNot`, when no context can be made here.
    static std::unique_ptr<OffscreenGl> Create(int width, int height, std::string& whyNot);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void Bind() const;

    // Reads what was drawn: x from the left, y from the bottom, channels in 0..1.
    void Read();
    Rgb At(int x, int y) const;
    Rgb Centre() const { return At(width_ / 2, height_ / 2); }
    // Mean position of the pixels `match` accepts, or (-1, -1) when there are none.
    template <class Match>
    std::pair<float, float> Centroid(Match&& match) const {
        double sx = 0, sy = 0;
        size_t n = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (match(At(x, y))) sx += x, sy += y, ++n;
        if (n == 0) return {-1.0f, -1.0f};
        return {static_cast<float>(sx / static_cast<double>(n)), static_cast<float>(sy / static_cast<double>(n))};
    }
    void SavePng(const std::filesystem::path& file) const;

private:
    OffscreenGl() = default;

    SDL_Window* window_ = nullptr;  // owned: SDL frees it
    void* context_ = nullptr;       // owned: SDL frees it
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;  // RGBA, bottom row first
};

}  // namespace render_test
