/*
 * Turns batches of instances into instanced draw calls, for a camera's picture or for a shadow
 * map's depth. Draw and DrawDepth both size the shared instance stream for the whole pass, write
 * the batches into it and note their starts in firstInstances_, then walk that list in the same
 * order while drawing. DrawInstanced joins a mesh's vertex array with its slice of the stream. In
 * Draw, Use binds a program and fills its uniforms from inputs_, just once for the whole pass or,
 * with patterns apart, again for each run that DrawPatternRuns finds.
 */
#include "app/render/GlScenePass.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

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
    // Only the winding that counts as front changes: Back keeps clockwise triangles, while the
    // other mode keeps counter-clockwise ones.
    glCullFace(GL_BACK);
    glFrontFace(culling == FaceCulling::Back ? GL_CW : GL_CCW);
}

size_t Total(std::span<const DrawBatch> batches) {
    size_t total = 0;
    for (const DrawBatch& batch : batches) total += batch.instances.size();
    return total;
}

}  // namespace

// A negative number builds the program for all patterns. The uniforms are read from program, so
// program must stay declared before them. A lookup may give -1, which glUniform calls silently
// ignore.
GlScenePass::SceneProgram::SceneProgram(int onlyPattern)
    : program(onlyPattern < 0 ? "scene" : "scene pattern " + std::to_string(onlyPattern), shaders::kSceneVertex,
              shaders::SceneFragmentSource(onlyPattern).c_str()),
      uniforms{program.Uniform("uViewProjection"),
               program.Uniform("uCameraPosition"),
               program.Uniform("uLightDirection"),
               program.Uniform("uLightColor"),
               program.Uniform("uAmbientSky"),
               program.Uniform("uAmbientGround"),
               program.Uniform("uFog"),
               program.Uniform("uFogColor"),
               program.Uniform("uTime"),
               program.Uniform("uNight"),
               program.Uniform("uShadowMap"),
               program.Uniform("uShadowMatrix"),
               program.Uniform("uShadow"),
               program.Uniform("uDetail")} {
    // The sampler's unit stays stored in the program, so it is set just once. Program 0 is bound
    // on leaving, so a program made in mid-draw has to be bound afterwards, as Use does.
    glUseProgram(program.id());
    glUniform1i(uniforms.shadowMap, kShadowUnit);
    glUseProgram(0);
}

// Members initialise in declaration order, which matters here: the depth program before the
// location read from it, and the stream before the mesh cache that takes its buffer.
GlScenePass::GlScenePass()
    : allPatterns_(-1),
      depthProgram_("shadow depth", shaders::kShadowVertex, shaders::kShadowFragment),
      depthViewProjection_(depthProgram_.Uniform("uViewProjection")),
      meshes_(instances_.buffer()) {}

GlScenePass::SceneProgram& GlScenePass::ForPattern(int pattern) {
    // Numbers outside the array fall back to the program that handles all patterns.
    if (pattern < 0 || pattern >= static_cast<int>(onePattern_.size())) return allPatterns_;
    std::unique_ptr<SceneProgram>& made = onePattern_[static_cast<size_t>(pattern)];
    if (!made) made = std::make_unique<SceneProgram>(pattern);
    return *made;
}

void GlScenePass::Use(SceneProgram& p) {
    glUseProgram(p.program.id());
    current_ = &p;
    // Uniform values live in the program object, so switching back to a program within the same
    // Draw needs no second upload. setForDraw starts at 0 and drawNumber_ is already at least 1
    // here, so a fresh program does get its uniforms.
    if (p.setForDraw == drawNumber_) return;
    p.setForDraw = drawNumber_;
    const ViewSetup& view = *inputs_.view;
    const SceneLighting& lighting = *inputs_.lighting;
    const RenderSettings& s = *inputs_.settings;
    const SunShadow* sun = inputs_.extras->sun;
    const Uniforms& u = p.uniforms;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3f(u.cameraPosition, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(u.lightDirection, lighting.direction.x, lighting.direction.y, lighting.direction.z);
    glUniform3f(u.lightColor, lighting.color.x, lighting.color.y, lighting.color.z);
    glUniform3f(u.ambientSky, s.ambientSky.r, s.ambientSky.g, s.ambientSky.b);
    glUniform3f(u.ambientGround, s.ambientGround.r, s.ambientGround.g, s.ambientGround.b);
    glUniform4f(u.fog, s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f, 0);
    glUniform3f(u.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
    glUniform1f(u.time, view.time);
    glUniform1f(u.night, lighting.night);
    glUniform1f(u.detail, inputs_.extras->fineDetail ? 1.0f : 0.0f);
    if (sun) {
        glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(sun->toTexture));
        glUniform4f(u.shadow, 1, sun->texelUv, sun->reach, sun->texelSize * 1.5f);
    } else {
        glUniform4f(u.shadow, 0, 0, 0, 0);
    }
}

void GlScenePass::Draw(const ViewSetup& view, const SceneLighting& lighting, const RenderSettings& settings,
                       const DrawList& list, const PassExtras& extras, uint64_t frame, RenderStats& stats) {
    if (extras.drawPatternsApart && !dynamicPatternsMade_) {
        // What comes and goes in play (shadows, particles, sprites) has its
        // programs ready, so the first explosion does not wait for a compile.
        dynamicPatternsMade_ = true;
        for (SurfacePattern pattern :
             {SurfacePattern::Plain, SurfacePattern::Blob, SurfacePattern::Disc, SurfacePattern::Particle})
            ForPattern(static_cast<int>(pattern));
    }
    const DrawBatch shadowBatch{extras.blobQuad, FaceCulling::None, extras.blobShadows};
    const DrawBatch blendedBatch{extras.particleQuad, FaceCulling::None, extras.blendedParticles};
    const DrawBatch glowingBatch{extras.particleQuad, FaceCulling::None, extras.glowingParticles};
    const std::span<const DrawBatch> opaque = list.opaque();
    const std::span<const DrawBatch> transparent = list.transparent();
    // The whole pass is counted up front, because a second Begin would discard batches already
    // written but not yet drawn.
    const size_t total = Total(opaque) + shadowBatch.instances.size() + Total(transparent) +
                         blendedBatch.instances.size() + glowingBatch.instances.size();
    if (total == 0) {
        DrawSky(view, extras, stats);
        return;
    }

    instances_.Begin(total);
    firstInstances_.clear();
    // Opaque batches of 3 and 2 instances followed by 4 blobs start at 0, 3 and 5. Empty batches
    // get an entry too, which keeps next in step with this list below.
    for (const DrawBatch& batch : opaque) firstInstances_.push_back(instances_.Write(batch.instances));
    firstInstances_.push_back(instances_.Write(shadowBatch.instances));
    for (const DrawBatch& batch : transparent) firstInstances_.push_back(instances_.Write(batch.instances));
    firstInstances_.push_back(instances_.Write(blendedBatch.instances));
    firstInstances_.push_back(instances_.Write(glowingBatch.instances));

    // Marks the uniforms set for the previous Draw as stale. inputs_ points at this call's
    // arguments and must not be used after it returns.
    ++drawNumber_;
    inputs_ = {&view, &lighting, &settings, &extras};
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, extras.sun ? extras.sun->texture : 0);
    glActiveTexture(GL_TEXTURE0);
    // Without patterns apart this is the program the batches are drawn with, since DrawInstanced
    // binds none itself.
    Use(allPatterns_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    size_t next = 0;
    for (const DrawBatch& batch : opaque) {
        if (extras.drawPatternsApart)
            DrawPatternRuns(batch, firstInstances_[next++], frame, stats);
        else
            DrawInstanced(batch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
    }
    if (extras.sky) {
        DrawSky(view, extras, stats);
        // The sky may leave another program bound, and DrawInstanced relies on the current one.
        // The uniforms are still set, so binding is enough.
        glUseProgram(current_->program.id());
    }

    // Blended from here on, over the opaque depth without writing to it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Negative offsets bring a blob nearer in depth, so one level with the ground still passes
    // GL_LEQUAL.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);  // shadows lie on the ground they darken
    if (extras.drawPatternsApart)
        DrawPatternRuns(shadowBatch, firstInstances_[next++], frame, stats);
    else
        DrawInstanced(shadowBatch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const DrawBatch& batch : transparent) {
        if (extras.drawPatternsApart)
            DrawPatternRuns(batch, firstInstances_[next++], frame, stats);
        else
            DrawInstanced(batch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
    }
    if (extras.drawPatternsApart) {
        DrawPatternRuns(blendedBatch, firstInstances_[next++], frame, stats);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // light adds up
        DrawPatternRuns(glowingBatch, firstInstances_[next++], frame, stats);
    } else {
        DrawInstanced(blendedBatch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // light adds up
        DrawInstanced(glowingBatch, firstInstances_[next++], frame, stats.drawCalls, stats.triangles);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // glClear obeys the depth mask, so leaving it off would keep a later clear from resetting
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Splits the batch where params.x, the pattern number, changes. With patterns 2, 2, 5 and
// firstInstance 10, it draws two instances from 10 and then one from 12. The loop runs one step
// past the end to close the last run, and an empty batch draws nothing.
void GlScenePass::DrawPatternRuns(const DrawBatch& batch, size_t firstInstance, uint64_t frame, RenderStats& stats) {
    const std::span<const InstanceData> all = batch.instances;
    size_t start = 0;
    for (size_t i = 1; i <= all.size(); ++i) {
        if (i < all.size() && all[i].params.x == all[start].params.x) continue;
        Use(ForPattern(static_cast<int>(all[start].params.x + 0.5f)));
        DrawInstanced({batch.mesh, batch.culling, all.subspan(start, i - start)}, firstInstance + start, frame,
                      stats.drawCalls, stats.triangles);
        start = i;
    }
}

// Draws nothing unless both the sky and its look are given; otherwise it counts as one call of one
// triangle.
void GlScenePass::DrawSky(const ViewSetup& view, const PassExtras& extras, RenderStats& stats) {
    if (!extras.sky || !extras.skyLook) return;
    extras.sky->Draw(view.viewProjection, view.eye, *extras.skyLook);
    ++stats.drawCalls;
    ++stats.triangles;
}

// Shares the stream and firstInstances_ with Draw, so the casters must be drawn before the next
// Begin drops their data. Without casters it returns before touching any GL state.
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
    // Only depth is written. The mask has to be restored below, as it would also suppress later
    // colour clears and draws.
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
    // Get leaves vertex array 0 bound when it creates or uploads, so the mesh's array is bound
    // after it, not before.
    const GpuMesh& gpu = meshes_.Get(*batch.mesh, frame);
    glBindVertexArray(gpu.vertexArray);
    instances_.PointAt(firstInstance);  // attribute pointers belong to the bound vertex array
    SetCulling(batch.culling);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    ++drawCalls;
    // An index count of 36 with 5 instances adds 12 * 5 = 60 triangles.
    triangles += static_cast<uint64_t>(gpu.indexCount / 3) * batch.instances.size();
}

}  // namespace app::render
