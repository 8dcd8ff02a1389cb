#pragma once
// GL textures of the run-time pictures UI images show (engine::SpriteImages):
// each is uploaded when first drawn and again when its pixels change, and
// freed with this cache while a GL context is still current.

#include <imgui.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {
struct SpritePixels;
}

namespace app::ui {

class SpriteTextures {
public:
    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    ImTextureID For(std::string_view name, const engine::SpritePixels& pixels);
    size_t size() const { return textures_.size(); }

private:
    struct Entry {
        unsigned texture = 0;
        uint64_t version = 0;
    };
    std::map<std::string, Entry, std::less<>> textures_;
};

}  // namespace app::ui
