#pragma once
// Draws what one camera sees with the scene program: opaque batches, then the
// blob shadows, then the transparent runs in their order. Each batch is one
// instanced draw call.

#include <span>

#include "app/render/DrawList.h"
#include "app/render/GlInstanceStream.h"
#include "app/render/GlMeshCache.h"
#include "app/render/GlProgram.h"
#include "app/render/RenderSettings.h"
#include "app/render/RenderStats.h"
#include "app/render/SceneLighting.h"

namespace app::render {

struct ViewSetup {
    engine::Matrix4 viewProjection{1};
    engine::Vector3 eye{0};
    float time = 0;  // seconds of game time, for what moves on its own (water)
};

class GlScenePass {
public:
    GlScenePass();

    void Draw(const ViewSetup& view, const SceneLighting& lighting, const RenderSettings& settings,
              const DrawList& list, std::span<const InstanceData> shadows, const engine::Mesh& shadowQuad,
              uint64_t frame, RenderStats& stats);

    GlMeshCache& meshes() { return meshes_; }

private:
    struct Uniforms {
        GLint viewProjection, cameraPosition, lightDirection, lightColor, ambientSky, ambientGround, fog, fogColor;
        GLint time, night, shadowMap, shadowMatrix, shadow;
    };
    void SetUniforms(const ViewSetup& view, const SceneLighting& lighting, const RenderSettings& settings);
    void DrawInstanced(const DrawBatch& batch, size_t firstInstance, uint64_t frame, RenderStats& stats);

    GlProgram program_;
    Uniforms uniforms_;
    GlInstanceStream instances_;
    GlMeshCache meshes_;
    std::vector<size_t> firstInstances_;  // where each batch of this camera begins in the stream
};

}  // namespace app::render
