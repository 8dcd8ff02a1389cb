#pragma once
// The sun's view for its shadow map: an orthographic box along the light
// around the stretch of the scene in front of the eye, `reach` metres deep.
// Its centre moves in whole texels of the map, so still shadows do not
// shimmer while the camera moves.

#include "engine/core/Math.h"

namespace app::render {

struct ShadowView {
    engine::Matrix4 viewProjection{1};  // world to the map's clip space
    engine::Matrix4 toTexture{1};       // world to the map's texture coordinates and depth (0..1)
    engine::Vector3 centre{0};
    engine::Vector3 lightDirection{0, -1, 0};
    float radius = 0;     // of the covered circle across the light
    float texelSize = 0;  // metres per texel
};

// `lightDirection` is the way the light travels; `forward` the eye's view.
ShadowView FitShadow(const engine::Vector3& eye, const engine::Vector3& forward, const engine::Vector3& lightDirection,
                     float reach, int mapSize);

// Whether a box of this centre and half size can throw a shadow into the view.
bool CastsInto(const ShadowView& view, const engine::Vector3& centre, const engine::Vector3& extents);

}  // namespace app::render
