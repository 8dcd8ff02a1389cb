/*
 * Draws the sky as a single triangle with its own program, fed from a SkyLook and the camera's
 * matrix. The constructor gathers what Draw needs once, and Draw sets its own GL state without
 * restoring it, so whatever draws next has to set its own.
 */
#include "app/render/GlSky.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/render/SceneShaders.h"

namespace app::render {

// program_ is declared first in the class and so is built first; the uniform lookups after it rely
// on that.
GlSky::GlSky()
    : program_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      inverseViewProjection_(program_.Uniform("uInverseViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      zenith_(program_.Uniform("uZenith")),
      horizon_(program_.Uniform("uHorizon")),
      sunDirection_(program_.Uniform("uSunDirection")),
      sunColor_(program_.Uniform("uSunColor")),
      cloudCover_(program_.Uniform("uCloudCover")),
      time_(program_.Uniform("uTime")),
      detail_(program_.Uniform("uDetail")) {
    glGenVertexArrays(1, &vertexArray_);
}

GlSky::~GlSky() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlSky::Draw(const engine::Matrix4& viewProjection, const engine::Vector3& eye, const SkyLook& look) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, equal to the cleared depth, so a strict less-than test would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(program_.id());
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
    glUniform3f(cameraPosition_, eye.x, eye.y, eye.z);
    glUniform3f(zenith_, look.zenith.r, look.zenith.g, look.zenith.b);
    glUniform3f(horizon_, look.horizon.r, look.horizon.g, look.horizon.b);
    glUniform3f(sunDirection_, look.sunDirection.x, look.sunDirection.y, look.sunDirection.z);
    glUniform3f(sunColor_, look.sunColor.x, look.sunColor.y, look.sunColor.z);
    glUniform1f(cloudCover_, look.cloudCover);
    glUniform1f(time_, look.time);
    glUniform1f(detail_, look.fineDetail ? 1.0f : 0.0f);
    glBindVertexArray(vertexArray_);
    // The vertex array holds no attributes, so the vertex shader has to place the three corners by
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace app::render
