#pragma once
// A promotion picture decoded from PNG or JPEG bytes into RGBA pixels.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace promo {

inline constexpr int kMaxImageSide = 1024;

struct PromoImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4, rows from the top
};

// The picture in `bytes`, or nothing with `error` saying why (not a PNG or a
// JPEG, damaged, or larger than kMaxImageSide on a side).
std::optional<PromoImage> DecodeImage(std::string_view bytes, std::string& error);

}  // namespace promo
