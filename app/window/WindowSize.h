#pragma once
// The window's size as the command line gives it: "<width>x<height>" in pixels.

#include <optional>
#include <string>
#include <string_view>

namespace app::window {

struct WindowSize {
    int width = 1280;
    int height = 720;
    bool operator==(const WindowSize&) const = default;
};

inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 16384;

// The size, or nothing with `error` saying what is wrong with `text`.
std::optional<WindowSize> ParseWindowSize(std::string_view text, std::string& error);

}  // namespace app::window
