#pragma once
// Pictures of the window: the frame as drawn (read back before the swap),
// turned top row first, written as PNG.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app::window {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows of width × 4 bytes
};

// Reverses the order of the rows: GL reads bottom row first, files start at the top.
void FlipRows(Picture& picture);
// The current GL context's back buffer, top row first.
Picture ReadFrame(int width, int height);
// Empty text on success, else what went wrong, naming the file.
std::string WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace app::window
