/*
 * Decodes a PNG or JPEG held in memory into RGBA pixels. The stb_image implementation is compiled
 * in here with internal linkage, limited to those two formats and without file access. DecodeImage
 * reads the dimensions first and decodes only when they are within the limit, so an oversized
 * picture is refused before its pixels take memory.
 */
#include "game/promo/PromoImage.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wconversion"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <climits>
#include <memory>

namespace promo {

std::optional<PromoImage> DecodeImage(std::string_view bytes, std::string& error) {
    // stb_image takes the length as an int, so a larger size must be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = bytes.empty() ? "the picture is empty" : "the picture is too large";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    // With both sides at most 1024, the RGBA result is at most 1024 x 1024 x 4 bytes, or 4 MiB.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + ", more than " +
                std::to_string(kMaxImageSide) + " on a side";
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds; `channels` still receives the file's own
    // count, so it must not be used to size the buffer. A JPEG gets full alpha.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                     stbi_image_free);
    if (!pixels) {
        error = std::string("the picture does not decode (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    PromoImage image;
    image.width = width;
    image.height = height;
    // Copies the pixels out before stb's buffer is freed on return; 640 x 480 gives 1,228,800
    // bytes.
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return image;
}

}  // namespace promo
