#pragma once
// The look of the scene that is not part of any object: ambient light, linear
// distance fog, the sky drawn behind cameras that clear to the skybox, and the
// blob shadows. The window's renderer holds them
// (GlSceneRenderer::SetRenderSettings); a scene with an enabled
// engine::Atmosphere has its ambient, fog, sky and ground height instead.

#include <string>

#include "engine/core/Math.h"

namespace app::render {

struct RenderSettings {
    // Ambient light from above and from below, blended by the surface normal.
    engine::Color ambientSky{0.46f, 0.50f, 0.58f, 1};
    engine::Color ambientGround{0.24f, 0.22f, 0.20f, 1};

    // Linear fog over the distance from the camera: none before fogStart, all
    // fog colour from fogEnd.
    bool fog = true;
    engine::Color fogColor{0.70f, 0.77f, 0.85f, 1};
    float fogStart = 180;
    float fogEnd = 650;

    // The skybox gradient; its horizon is the fog colour while fog is on.
    engine::Color skyZenith{0.30f, 0.48f, 0.76f, 1};
    engine::Color skyHorizon{0.72f, 0.80f, 0.88f, 1};
    // Clouds drawn in the sky where a sun lights them: 0 clear .. 1 overcast.
    float cloudCover = 0.45f;

    // Blob shadows under every rigid body, on the ground found straight below
    // it (a physics ray), or on the plane y = groundHeight when nothing is hit.
    bool blobShadows = true;
    float groundHeight = 0;
    float shadowOpacity = 0.6f;
    float shadowFadeHeight = 8;  // metres above the ground where a shadow is gone
};

// Why `settings` cannot be used (naming the field and its value), or empty.
std::string DescribeProblem(const RenderSettings& settings);

}  // namespace app::render
