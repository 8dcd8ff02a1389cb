/*
 * Decides from names and material fields how a surface is shaded, then packs the decision into
 * per-instance data. LookOf takes the texture name, or the material's own name when that is empty,
 * and uses it twice: PatternForTexture searches it for known words and SeedOf hashes it. ApplyLook
 * writes the finished look into an InstanceData. PatternSizeHint works separately, from mesh
 * bounds and scale, and its result is not stored here.
 */
#include "app/render/SurfaceLook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace app::render {

namespace {

// The first kind whose word starts a word of the name wins, so "road_snow" is
// asphalt and "police" is not ice.
struct PatternWord {
    std::string_view word;
    SurfacePattern pattern;
};
// Order decides between names holding several of these words: "RoadMarkings" holds both "road" and
// "marking", and gets the markings because that entry comes first. Words must be lower case, since
// only the name is lowered before comparing.
constexpr std::array kPatternWords{
    PatternWord{"marking", SurfacePattern::RoadMarkings},
    PatternWord{"asphalt", SurfacePattern::Asphalt},
    PatternWord{"road", SurfacePattern::Asphalt},
    PatternWord{"street", SurfacePattern::Asphalt},
    PatternWord{"track", SurfacePattern::Asphalt},
    PatternWord{"kerb", SurfacePattern::Kerb},
    PatternWord{"curb", SurfacePattern::Kerb},
    PatternWord{"pavement", SurfacePattern::Pavement},
    PatternWord{"sidewalk", SurfacePattern::Pavement},
    PatternWord{"stripe", SurfacePattern::Stripes},
    PatternWord{"zebra", SurfacePattern::Stripes},
    PatternWord{"barrier", SurfacePattern::Barrier},
    PatternWord{"checker", SurfacePattern::Checker},
    PatternWord{"tile", SurfacePattern::Checker},
    PatternWord{"floor", SurfacePattern::Checker},
    PatternWord{"window", SurfacePattern::BuildingWindows},
    PatternWord{"building", SurfacePattern::BuildingWindows},
    PatternWord{"facade", SurfacePattern::BuildingWindows},
    PatternWord{"brick", SurfacePattern::Grid},
    PatternWord{"wall", SurfacePattern::Grid},
    PatternWord{"roof", SurfacePattern::Roof},
    PatternWord{"concrete", SurfacePattern::Concrete},
    PatternWord{"grass", SurfacePattern::Grass},
    PatternWord{"verge", SurfacePattern::Grass},
    PatternWord{"lawn", SurfacePattern::Grass},
    PatternWord{"snow", SurfacePattern::Snow},
    PatternWord{"ice", SurfacePattern::Ice},
    PatternWord{"dune", SurfacePattern::Dune},
    PatternWord{"sand", SurfacePattern::Sand},
    PatternWord{"canyon", SurfacePattern::CanyonRock},
    PatternWord{"rock", SurfacePattern::CanyonRock},
    PatternWord{"cliff", SurfacePattern::CanyonRock},
    PatternWord{"ramp", SurfacePattern::Ramp},
    PatternWord{"cone", SurfacePattern::Cone},
    PatternWord{"water", SurfacePattern::Water},
    PatternWord{"river", SurfacePattern::Water},
    PatternWord{"lake", SurfacePattern::Water},
    PatternWord{"leaves", SurfacePattern::TreeLeaves},
    PatternWord{"foliage", SurfacePattern::TreeLeaves},
    PatternWord{"tree", SurfacePattern::TreeLeaves},
    PatternWord{"bark", SurfacePattern::Bark},
    PatternWord{"trunk", SurfacePattern::Bark},
    PatternWord{"lamp_post", SurfacePattern::LampPost},
    PatternWord{"lamppost", SurfacePattern::LampPost},
    PatternWord{"pole", SurfacePattern::LampPost},
    PatternWord{"metal", SurfacePattern::Metal},
    PatternWord{"steel", SurfacePattern::Metal},
    PatternWord{"chrome", SurfacePattern::Metal},
    PatternWord{"glass", SurfacePattern::Glass},
    PatternWord{"windscreen", SurfacePattern::Glass},
    PatternWord{"tyre", SurfacePattern::Tyre},
    PatternWord{"tire", SurfacePattern::Tyre},
    PatternWord{"ground", SurfacePattern::Ground},
    PatternWord{"terrain", SurfacePattern::Ground},
    PatternWord{"dirt", SurfacePattern::Ground},
};

constexpr std::array<std::string_view, 8> kRoundSpriteWords{"dot",  "circle", "round",    "glow",
                                                            "spot", "blob",   "particle", "light"};

// The cast keeps bytes above 127 from becoming negative where char is signed; std::islower and
// std::isalpha are undefined for such values.
bool IsLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// A word begins at the start, after a non-letter, or where camel case turns
// upward ("CityGrass").
bool StartsWord(std::string_view text, size_t at) {
    if (at == 0 || !IsAlpha(text[at - 1])) return true;
    // In "CityGrass" the "G" follows a lower-case "y", so a word starts there. In "CITYGRASS" it
    // follows a capital, so "grass" is not found.
    return IsLower(text[at - 1]) && !IsLower(text[at]);
}

// Tries the word at each place where StartsWord agrees, and checks only its beginning: "Roads"
// matches "road", since what follows the word is not looked at.
bool ContainsWordIgnoringCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    for (size_t start = 0; start + word.size() <= text.size(); ++start) {
        if (!StartsWord(text, start)) continue;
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
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
    // Converting the full 32 bits could round up to 2^32 and give exactly 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

constexpr int kTransparentQueue = 3000;

}  // namespace

SurfacePattern PatternForTexture(std::string_view textureName) {
    for (const PatternWord& entry : kPatternWords)
        if (ContainsWordIgnoringCase(textureName, entry.word)) return entry.pattern;
    return SurfacePattern::Plain;
}

SurfacePattern PatternForSprite(std::string_view spriteName) {
    for (std::string_view word : kRoundSpriteWords)
        if (ContainsWordIgnoringCase(spriteName, word)) return SurfacePattern::Disc;
    return SurfacePattern::Plain;
}

SurfaceLook LookOf(const engine::Material& material) {
    SurfaceLook look;
    look.color = material.color();
    if (material.emissive()) look.emission = material.emissionColor();
    // Without a texture the material's own name says what it is ("CityGrass").
    const std::string& texture = material.mainTexture().empty() ? material.name() : material.mainTexture();
    look.pattern = PatternForTexture(texture);
    // Materials with the same texture share a seed. The empty name is set to 0 here, because its
    // hash would give about 0.504.
    look.patternSeed = texture.empty() ? 0 : SeedOf(texture);
    const engine::Vector2 scale = material.mainTextureScale();
    const engine::Vector2 offset = material.mainTextureOffset();
    look.patternTransform = {scale.x, scale.y, offset.x, offset.y};
    look.transparent = look.color.a < 1 || material.renderQueue() >= kTransparentQueue;
    return look;
}

float PatternSizeHint(SurfacePattern pattern, const engine::Bounds& meshBounds, const engine::Vector3& scale) {
    // The absolute scale keeps mirrored objects from getting negative sizes, which matters below
    // because the sign of the result carries the axis.
    const engine::Vector3 size = meshBounds.size() * glm::abs(scale);
    switch (pattern) {
        case SurfacePattern::RoadMarkings:
        case SurfacePattern::Kerb:
        case SurfacePattern::Barrier:
        case SurfacePattern::Ramp:
            // A kerb 0.3 wide in X and 5 long in Z gives 0.3; with X as the long side it gives
            // -0.3. A square counts as running along Z.
            return size.z >= size.x ? size.x : -size.z;
        case SurfacePattern::Cone:
        case SurfacePattern::LampPost:
            return size.y;
        case SurfacePattern::BuildingWindows:
            // Measured from the object's origin, not as a height: a mesh whose lowest point is
            // -0.5, scaled by 20, gives -10.
            return meshBounds.min().y * std::abs(scale.y);
        case SurfacePattern::Tyre:
            // Y is left out, so the mesh is expected to have its axle along Y.
            return 0.5f * std::max(size.x, size.z);
        default:
            return 0;
    }
}

SurfaceLook DefaultLook() {
    return {};
}

void ApplyLook(const SurfaceLook& look, InstanceData& instance) {
    instance.color = {look.color.r, look.color.g, look.color.b, look.color.a};
    instance.emission = {look.emission.r, look.emission.g, look.emission.b, 0};
    instance.patternTransform = look.patternTransform;
    // The pattern travels as a float holding its enum number. The whole vector is replaced, so a
    // caller's own value in it must be written after this call. look.transparent is not copied and
    // has to be read from the look.
    instance.params = {static_cast<float>(look.pattern), 1, look.patternSeed, 0};
}

}  // namespace app::render
