/*
 * Reads the drawn frame back from GL and writes it as a PNG. ReadFrame returns a picture that is
 * already opaque and top row first, which is the form WritePng expects; it needs a current GL
 * context and has to run before the buffers are swapped.
 */
#include "app/window/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#define STB_IMAGE_WRITE_STATIC  // file-local, whatever else links stb
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace app::window {

// Swaps rows from both ends inwards: of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
// stays.
void FlipRows(Picture& picture) {
    const auto stride = static_cast<size_t>(picture.width) * 4;
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(top)),
                         picture.rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(top + 1)),
                         picture.rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(bottom)));
}

Picture ReadFrame(int width, int height) {
    Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // The window shows opaque whatever alpha the frame was cleared to.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    FlipRows(picture);
    return picture;
}

std::string WritePng(const Picture& picture, const std::filesystem::path& file) {
    // The signs are tested first, because a negative size would turn huge in the cast; the size
    // test keeps the PNG writer from reading past the pixels.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4)
        return "cannot write " + file.string() + ": the picture is empty or its size does not match its pixels";
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        const std::string reason = errno ? std::strerror(errno) : "the file cannot be written";
        return "cannot write " + file.string() + ": " + reason;
    }
    return {};
}

}  // namespace app::window
