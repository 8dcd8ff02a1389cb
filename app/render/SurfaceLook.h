#pragma once
// How a material looks on screen. Textures are names without artwork, so a
// texture's name picks a procedural pattern (asphalt for roads, mottling for
// grass and sand, bricks for walls...) seeded by the name's hash, so that
// surfaces are not flat but two textures of one kind still differ.

#include <cstdint>
#include <string_view>

#include "app/render/InstanceData.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace app::render {

struct SurfaceLook {
    engine::Color color = engine::Color::White();
    engine::Color emission = engine::Color::Black();  // black unless the material is emissive
    SurfacePattern pattern = SurfacePattern::Plain;
    float patternSeed = 0;  // in [0, 1)
    engine::Vector4 patternTransform{1, 1, 0, 0};
    bool transparent = false;  // alpha below 1, or a render queue from 3000
};

// The pattern a texture of this name gets; unknown or empty names are plain.
SurfacePattern PatternForTexture(std::string_view textureName);

// Sprites have no artwork either: round names (dot, circle, glow...) are
// discs, the rest fill their rectangle.
SurfacePattern PatternForSprite(std::string_view spriteName);

SurfaceLook LookOf(const engine::Material& material);

// What a pattern needs to know of the object's size, in the metres the shader
// patterns in (mesh bounds times the object's scale): the width of things
// laid along their longer horizontal axis, signed + when that is Z (road
// markings, kerbs, barriers, ramps), the height of upright ones (cones, lamp
// posts), the foot of buildings, the radius of tyres. 0 for other patterns.
float PatternSizeHint(SurfacePattern pattern, const engine::Bounds& meshBounds, const engine::Vector3& scale);

// The look of a renderer without a material.
SurfaceLook DefaultLook();

// Fills an instance's shading fields from a look (the model matrix is left alone).
void ApplyLook(const SurfaceLook& look, InstanceData& instance);

}  // namespace app::render
