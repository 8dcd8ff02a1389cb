#pragma once
// The skybox of cameras that clear to it: a vertical gradient from the
// horizon colour to the zenith, drawn behind everything; with a sun, also its
// disc and glare and a layer of drifting clouds lit by it.

#include <epoxy/gl.h>

#include "app/render/GlProgram.h"
#include "engine/core/Math.h"

namespace app::render {

struct SkyLook {
    engine::Color zenith{0.30f, 0.48f, 0.76f, 1};
    engine::Color horizon{0.72f, 0.80f, 0.88f, 1};
    engine::Vector3 sunDirection{0, -1, 0};  // the way its light travels
    engine::Vector3 sunColor{0};             // colour times intensity; black: no sun
    float cloudCover = 0;
    float time = 0;
    bool fineDetail = true;
};

class GlSky {
public:
    GlSky();
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    // One draw call on the far plane, where the depth buffer is clear: before
    // the scene or after its opaque surfaces (cheaper: only the open sky is
    // shaded). Leaves depth untouched.
    void Draw(const engine::Matrix4& viewProjection, const engine::Vector3& eye, const SkyLook& look);

private:
    GlProgram program_;
    GLuint vertexArray_ = 0;  // core profile draws need one, even with no attributes
    GLint inverseViewProjection_, cameraPosition_, zenith_, horizon_, sunDirection_, sunColor_, cloudCover_, time_,
        detail_;
};

}  // namespace app::render
