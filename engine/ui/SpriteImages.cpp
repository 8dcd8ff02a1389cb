/*
 * Stores pictures by name for a world, creating the registry on the first call to Of.
 */
#include "engine/ui/SpriteImages.h"

#include <memory>

namespace engine {

SpriteImages& SpriteImages::Of(World& world) {
    if (auto* images = world.GetSystem<SpriteImages>()) return *images;
    return world.AddSystem(std::make_unique<SpriteImages>());
}

bool SpriteImages::Set(const std::string& name, int width, int height, std::vector<uint8_t> rgba) {
    // The signs are checked before the casts, and the product is taken in size_t to avoid int
    // overflow. A 2 by 2 picture needs 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    SpritePixels& picture = pictures_[name];
    picture.width = width;
    picture.height = height;
    picture.rgba = std::move(rgba);
    // The counter is shared by all names, so a picture removed and set again still gets a new
    // version.
    picture.version = nextVersion_++;
    return true;
}

void SpriteImages::Remove(std::string_view name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) pictures_.erase(it);
}

const SpritePixels* SpriteImages::Find(std::string_view name) const {
    const auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace engine
