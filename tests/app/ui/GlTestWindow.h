#pragma once
// A hidden SDL window with an OpenGL 3.3 core context for the UI layer's
// drawing tests: draw into its default framebuffer, read the back buffer, and
// look at regions of it in the UI model's coordinates (pixels from the
// bottom-left corner).

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ScreenRect.h"

struct SDL_Window;

namespace ui_test {

struct Rgb {
    float r = 0, g = 0, b = 0;
    float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float Saturation() const;  // max - min of the channels
};

class GlTestWindow {
public:
    // Null, with the reason in `whyNot`, when no window or context can be made here.
    static std::unique_ptr<GlTestWindow> Open(int width, int height, std::string& whyNot);
    ~GlTestWindow();
    GlTestWindow(const GlTestWindow&) = delete;
    GlTestWindow& operator=(const GlTestWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    void* context() const { return context_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Clear();  // to black
    void Read();   // the back buffer, as drawn so far
    Rgb At(int x, int y) const;
    // Over the pixels whose centres lie in `rect`.
    Rgb Mean(const engine::ScreenRect& rect) const;
    template <class Match>
    float Fraction(const engine::ScreenRect& rect, Match&& match) const {
        size_t hit = 0, all = 0;
        ForEachIn(rect, [&](int x, int y) { ++all, hit += match(At(x, y)) ? 1 : 0; });
        return all ? static_cast<float>(hit) / static_cast<float>(all) : 0;
    }
    // Mean position of the matching pixels in `rect`; (-1, -1) when none match.
    template <class Match>
    std::pair<float, float> Centroid(const engine::ScreenRect& rect, Match&& match) const {
        double sx = 0, sy = 0;
        size_t n = 0;
        ForEachIn(rect, [&](int x, int y) {
            if (match(At(x, y))) sx += x, sy += y, ++n;
        });
        if (!n) return {-1.0f, -1.0f};
        return {static_cast<float>(sx / static_cast<double>(n)), static_cast<float>(sy / static_cast<double>(n))};
    }
    // The smallest rect holding the matching pixels in `rect`; empty when none match.
    template <class Match>
    engine::ScreenRect Bounds(const engine::ScreenRect& rect, Match&& match) const {
        int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
        ForEachIn(rect, [&](int x, int y) {
            if (match(At(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        });
        if (x1 < 0) return {};
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }
    void SavePng(const std::filesystem::path& file) const;

private:
    GlTestWindow() = default;
    template <class Fn>
    void ForEachIn(const engine::ScreenRect& rect, Fn&& fn) const {
        for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y)
            for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x)
                if (x >= 0 && y >= 0 && x < width_ && y < height_) fn(x, y);
    }

    SDL_Window* window_ = nullptr;  // owned: SDL frees it
    void* context_ = nullptr;       // owned: SDL frees it
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;  // RGBA, bottom row first
};

}  // namespace ui_test
