#pragma once
// The look of a scene that belongs to no object: ambient light, distance fog,
// the sky and its clouds. Data only; the window's renderer takes the first
// enabled one (a scene without one keeps the renderer's own settings). The
// sun itself is the scene's brightest directional light: its direction and
// colour light the scene, draw the sun disc and tint the clouds.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Atmosphere : public Behaviour {
    PATROL_OBJECT(Atmosphere, Behaviour);

    // Ambient light from above and from below, blended by the surface normal.
    Color ambientSky{0.46f, 0.50f, 0.58f, 1};
    Color ambientGround{0.24f, 0.22f, 0.20f, 1};
    // Linear fog: none before fogStart metres, all fog colour from fogEnd.
    bool fog = true;
    Color fogColor{0.70f, 0.77f, 0.85f, 1};
    float fogStart = 180;
    float fogEnd = 650;
    // The sky from the horizon (the fog colour while fog is on) to the zenith.
    Color skyZenith{0.30f, 0.48f, 0.76f, 1};
    Color skyHorizon{0.72f, 0.80f, 0.88f, 1};
    float cloudCover = 0.45f;  // 0 clear .. 1 overcast
    // Where blob shadows fall when no ground is found below a body.
    float groundHeight = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
