#pragma once
// What a GL framebuffer showed when it was last read: RGBA, bottom row first,
// looked at whole or in rects of the UI model's coordinates (pixels from the
// bottom-left corner).

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/ui/ScreenRect.h"
#include "support/gl/Rgb.h"

namespace testing_support {

class PixelImage {
public:
    PixelImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Replaces the picture with `buffer` of `framebuffer` (0: the window's own),
    // once everything drawn so far has landed.
    void ReadFrom(GLuint framebuffer, GLenum buffer);

    Rgb At(int x, int y) const;
    Rgb Centre() const { return At(width_ / 2, height_ / 2); }
    // Over the pixels whose centres lie in `rect`; black when none do.
    Rgb Mean(const engine::ScreenRect& rect) const;
    // Share of the pixels in `rect` that `match` accepts; 0 when `rect` holds none.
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
    // The same over the whole picture.
    template <class Match>
    std::pair<float, float> Centroid(Match&& match) const {
        return Centroid(Whole(), std::forward<Match>(match));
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
    // Top row first and without alpha, as the screen shows it.
    void SavePng(const std::filesystem::path& file) const;

private:
    engine::ScreenRect Whole() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
    template <class Fn>
    void ForEachIn(const engine::ScreenRect& rect, Fn&& fn) const {
        for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y)
            for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x)
                if (x >= 0 && y >= 0 && x < width_ && y < height_) fn(x, y);
    }
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int width_, height_;
    std::vector<uint8_t> pixels_;  // empty until read
};

}  // namespace testing_support
