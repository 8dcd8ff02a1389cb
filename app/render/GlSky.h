#pragma once
// The skybox of cameras that clear to it: a vertical gradient from the
// horizon colour to the zenith, drawn behind everything.

#include <epoxy/gl.h>

#include "app/render/GlProgram.h"
#include "engine/core/Math.h"

namespace app::render {

class GlSky {
public:
    GlSky();
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    // One draw call; leaves depth untouched.
    void Draw(const engine::Matrix4& viewProjection, const engine::Vector3& eye, const engine::Color& zenith,
              const engine::Color& horizon);

private:
    GlProgram program_;
    GLuint vertexArray_ = 0;  // core profile draws need one, even with no attributes
    GLint inverseViewProjection_, cameraPosition_, zenith_, horizon_;
};

}  // namespace app::render
