#include "app/render/SurfaceLook.h"

#include <array>
#include <cctype>

namespace app::render {

namespace {

// The first kind whose word occurs in the name wins, so "road_snow" is asphalt.
struct PatternWord {
    std::string_view word;
    SurfacePattern pattern;
};
constexpr std::array kPatternWords{
    PatternWord{"asphalt", SurfacePattern::Asphalt}, PatternWord{"road", SurfacePattern::Asphalt},
    PatternWord{"street", SurfacePattern::Asphalt},  PatternWord{"track", SurfacePattern::Asphalt},
    PatternWord{"stripe", SurfacePattern::Stripes},  PatternWord{"zebra", SurfacePattern::Stripes},
    PatternWord{"barrier", SurfacePattern::Stripes}, PatternWord{"checker", SurfacePattern::Checker},
    PatternWord{"tile", SurfacePattern::Checker},    PatternWord{"floor", SurfacePattern::Checker},
    PatternWord{"brick", SurfacePattern::Grid},      PatternWord{"wall", SurfacePattern::Grid},
    PatternWord{"building", SurfacePattern::Grid},   PatternWord{"concrete", SurfacePattern::Ground},
    PatternWord{"grass", SurfacePattern::Ground},    PatternWord{"ground", SurfacePattern::Ground},
    PatternWord{"terrain", SurfacePattern::Ground},  PatternWord{"sand", SurfacePattern::Ground},
    PatternWord{"snow", SurfacePattern::Ground},     PatternWord{"dirt", SurfacePattern::Ground},
};

constexpr std::array<std::string_view, 8> kRoundSpriteWords{"dot",  "circle", "round",    "glow",
                                                            "spot", "blob",   "particle", "light"};

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    for (size_t start = 0; start + word.size() <= text.size(); ++start) {
        size_t i = 0;
        while (i < word.size() &&
               std::tolower(static_cast<unsigned char>(text[start + i])) == static_cast<unsigned char>(word[i]))
            ++i;
        if (i == word.size()) return true;
    }
    return false;
}

// FNV-1a: stable across runs and platforms, unlike std::hash.
float SeedOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

constexpr int kTransparentQueue = 3000;

}  // namespace

SurfacePattern PatternForTexture(std::string_view textureName) {
    for (const PatternWord& entry : kPatternWords)
        if (ContainsIgnoringCase(textureName, entry.word)) return entry.pattern;
    return SurfacePattern::Plain;
}

SurfacePattern PatternForSprite(std::string_view spriteName) {
    for (std::string_view word : kRoundSpriteWords)
        if (ContainsIgnoringCase(spriteName, word)) return SurfacePattern::Disc;
    return SurfacePattern::Plain;
}

SurfaceLook LookOf(const engine::Material& material) {
    SurfaceLook look;
    look.color = material.color();
    if (material.emissive()) look.emission = material.emissionColor();
    const std::string& texture = material.mainTexture();
    look.pattern = PatternForTexture(texture);
    look.patternSeed = texture.empty() ? 0 : SeedOf(texture);
    const engine::Vector2 scale = material.mainTextureScale();
    const engine::Vector2 offset = material.mainTextureOffset();
    look.patternTransform = {scale.x, scale.y, offset.x, offset.y};
    look.transparent = look.color.a < 1 || material.renderQueue() >= kTransparentQueue;
    return look;
}

SurfaceLook DefaultLook() {
    return {};
}

void ApplyLook(const SurfaceLook& look, InstanceData& instance) {
    instance.color = {look.color.r, look.color.g, look.color.b, look.color.a};
    instance.emission = {look.emission.r, look.emission.g, look.emission.b, 0};
    instance.patternTransform = look.patternTransform;
    instance.params = {static_cast<float>(look.pattern), 1, look.patternSeed, 0};
}

}  // namespace app::render
