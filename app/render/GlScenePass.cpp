#include "app/render/GlScenePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/render/SceneShaders.h"
#include "engine/render/Mesh.h"

namespace app::render {

namespace {

// The texture unit the shadow map is bound to.
constexpr GLint kShadowUnit = 1;

void SetCulling(FaceCulling culling) {
    if (culling == FaceCulling::None) {
        glDisable(GL_CULL_FACE);
        return;
    }
    // The engine's front faces wind clockwise on screen once its left-handed
    // camera space is projected; a mirroring transform turns them over.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(culling == FaceCulling::Back ? GL_CW : GL_CCW);
}

size_t Total(std::span<const DrawBatch> batches) {
    size_t total = 0;
    for (const DrawBatch& batch : batches) total += batch.instances.size();
    return total;
}

}  // namespace

GlScenePass::GlScenePass()
    : program_("scene", shaders::kSceneVertex, shaders::SceneFragmentSource().c_str()),
      uniforms_{program_.Uniform("uViewProjection"),
                program_.Uniform("uCameraPosition"),
                program_.Uniform("uLightDirection"),
                program_.Uniform("uLightColor"),
                program_.Uniform("uAmbientSky"),
                program_.Uniform("uAmbientGround"),
                program_.Uniform("uFog"),
                program_.Uniform("uFogColor"),
                program_.Uniform("uTime"),
                program_.Uniform("uNight"),
                program_.Uniform("uShadowMap"),
                program_.Uniform("uShadowMatrix"),
                program_.Uniform("uShadow")},
      depthProgram_("shadow depth", shaders::kShadowVertex, shaders::kShadowFragment),
      depthViewProjection_(depthProgram_.Uniform("uViewProjection")),
      meshes_(instances_.buffer()) {
    glUseProgram(program_.id());
    glUniform1i(uniforms_.shadowMap, kShadowUnit);
    glUseProgram(0);
}

void GlScenePass::SetUniforms(const ViewSetup& view, const SceneLighting& lighting, const RenderSettings& s,
                              const SunShadow* sun) {
    glUseProgram(program_.id());
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3f(uniforms_.cameraPosition, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(uniforms_.lightDirection, lighting.direction.x, lighting.direction.y, lighting.direction.z);
    glUniform3f(uniforms_.lightColor, lighting.color.x, lighting.color.y, lighting.color.z);
    glUniform3f(uniforms_.ambientSky, s.ambientSky.r, s.ambientSky.g, s.ambientSky.b);
    glUniform3f(uniforms_.ambientGround, s.ambientGround.r, s.ambientGround.g, s.ambientGround.b);
    glUniform4f(uniforms_.fog, s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f, 0);
    glUniform3f(uniforms_.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
    glUniform1f(uniforms_.time, view.time);
    glUniform1f(uniforms_.night, lighting.night);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    if (sun) {
        glBindTexture(GL_TEXTURE_2D, sun->texture);
        glUniformMatrix4fv(uniforms_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(sun->toTexture));
        glUniform4f(uniforms_.shadow, 1, sun->texelUv, sun->reach, sun->texelSize * 1.5f);
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
        glUniform4f(uniforms_.shadow, 0, 0, 0, 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

void GlScenePass::Draw(const ViewSetup& view, const SceneLighting& lighting, const RenderSettings& settings,
                       const DrawList& list, const PassExtras& extras, uint64_t frame, RenderStats& stats) {
    const DrawBatch shadowBatch{extras.blobQuad, FaceCulling::None, extras.blobShadows};
    const DrawBatch blendedBatch{extras.particleQuad, FaceCulling::None, extras.blendedParticles};
    const DrawBatch glowingBatch{extras.particleQuad, FaceCulling::None, extras.glowingParticles};
    const std::span<const DrawBatch> opaque = list.opaque();
    const std::span<const DrawBatch> transparent = list.transparent();
    const size_t total = Total(opaque) + shadowBatch.instances.size() + Total(transparent) +
                         blendedBatch.instances.size() + glowingBatch.instances.size();
    if (total == 0) return;

    instances_.Begin(total);
    firstInstances_.clear();
    for (const DrawBatch& batch : opaque) firstInstances_.push_back(instances_.Write(batch.instances));
    firstInstances_.push_back(instances_.Write(shadowBatch.instances));
    for (const DrawBatch& batch : transparent) firstInstances_.push_back(instances_.Write(batch.instances));
    firstInstances_.push_back(instances_.Write(blendedBatch.instances));
    firstInstances_.push_back(instances_.Write(glowingBatch.instances));

    SetUniforms(view, lighting, settings, extras.sun);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    size_t next = 0;
    for (const DrawBatch& batch : opaque)
        DrawInstanced(batch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);

    // Blended from here on, over the opaque depth without writing to it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);  // shadows lie on the ground they darken
    DrawInstanced(shadowBatch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const DrawBatch& batch : transparent)
        DrawInstanced(batch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
    DrawInstanced(blendedBatch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // light adds up
    DrawInstanced(glowingBatch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void GlScenePass::DrawDepth(const engine::Matrix4& viewProjection, std::span<const DrawBatch> casters, uint64_t frame,
                            RenderStats& stats) {
    const size_t total = Total(casters);
    if (total == 0) return;
    instances_.Begin(total);
    firstInstances_.clear();
    for (const DrawBatch& batch : casters) firstInstances_.push_back(instances_.Write(batch.instances));
    glUseProgram(depthProgram_.id());
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Both sides, pushed back by their slope: open meshes cast too, and lit faces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    size_t next = 0;
    for (const DrawBatch& batch : casters) {
        const DrawBatch bothSides{batch.mesh, FaceCulling::None, batch.instances};
        DrawInstanced(bothSides, firstInstances_[next++], frame, stats.shadowDrawCalls, stats.shadowTriangles);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

void GlScenePass::DrawInstanced(const DrawBatch& batch, size_t firstInstance, uint64_t frame, uint64_t& drawCalls,
                                uint64_t& triangles) {
    if (batch.instances.empty() || !batch.mesh) return;
    const GpuMesh& gpu = meshes_.Get(*batch.mesh, frame);
    glBindVertexArray(gpu.vertexArray);
    instances_.PointAt(firstInstance);  // attribute pointers belong to the bound vertex array
    SetCulling(batch.culling);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    ++drawCalls;
    triangles += static_cast<uint64_t>(gpu.indexCount / 3) * batch.instances.size();
}

}  // namespace app::render
