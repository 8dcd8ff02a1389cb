#pragma once
// Pictures made at run time (downloaded, decoded) that UI images show by
// sprite name, beside the named artwork the window draws itself. One registry
// per world; the window uploads a picture when it is first drawn and again
// after it changes (its version), and drops it with the registry.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4, rows from the top
    uint64_t version = 0;       // raised by each Set of the name
};

class SpriteImages final : public System {
public:
    static SpriteImages& Of(World& world);

    // Refused (false) when the pixels do not match the size.
    bool Set(const std::string& name, int width, int height, std::vector<uint8_t> rgba);
    void Remove(std::string_view name);
    const SpritePixels* Find(std::string_view name) const;
    size_t size() const { return pictures_.size(); }

private:
    std::map<std::string, SpritePixels, std::less<>> pictures_;
    uint64_t nextVersion_ = 1;
};

}  // namespace engine
