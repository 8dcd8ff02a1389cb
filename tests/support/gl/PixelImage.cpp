/*
 * Copies a framebuffer into memory, then answers from that copy, so later drawing does not change
 * the results. ReadFrom has to come first, since At and SavePng throw while nothing is read. Rows
 * stay bottom-up until SavePng flips them.
 */
#include "PixelImage.h"

// Private to this file, so it cannot clash with the game window's own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <stdexcept>
#include <string>

namespace testing_support {

PixelImage::PixelImage(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("pixel image size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is not positive");
}

void PixelImage::ReadFrom(GLuint framebuffer, GLenum buffer) {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glFinish();
    // The read binding, read buffer and pack alignment stay changed after the call.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(buffer);
    // Index assumes rows without padding; an alignment of 8 would stretch a 3-pixel row from 12 to
    // 16 bytes and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

Rgb PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty())
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is not read");
    const uint8_t* p = &pixels_[Index(x, y) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

Rgb PixelImage::Mean(const engine::ScreenRect& rect) const {
    double r = 0, g = 0, b = 0;
    size_t n = 0;
    // ForEachIn clips to the picture, so a rect reaching past the edge averages only the part
    // inside and At stays in range.
    ForEachIn(rect, [&](int x, int y) {
        const Rgb p = At(x, y);
        r += p.r, g += p.g, b += p.b, ++n;
    });
    if (!n) return {};
    const auto d = static_cast<double>(n);
    return {static_cast<float>(r / d), static_cast<float>(g / d), static_cast<float>(b / d)};
}

void PixelImage::SavePng(const std::filesystem::path& file) const {
    if (pixels_.empty()) throw std::logic_error("nothing is read to save as " + file.string());
    std::vector<uint8_t> rgb(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
    // In a picture 3 rows high, row 0 lands in row 2. Stopping at c = 2 drops the alpha.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            for (size_t c = 0; c < 3; ++c) rgb[Index(x, height_ - 1 - y) * 3 + c] = pixels_[Index(x, y) * 4 + c];
    if (!stbi_write_png(file.c_str(), width_, height_, 3, rgb.data(), width_ * 3))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace testing_support
