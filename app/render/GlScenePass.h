#pragma once
// Draws what one camera sees with the scene program: opaque batches, then the
// blob shadows, then the transparent runs in their order, then particles
// (blended, then glowing). Each batch is one instanced draw call. It also
// draws the sun's shadow casters into the shadow map, with a depth-only
// program.

#include <array>
#include <memory>
#include <span>

#include "app/render/DrawList.h"
#include "app/render/GlInstanceStream.h"
#include "app/render/GlMeshCache.h"
#include "app/render/GlProgram.h"
#include "app/render/GlSky.h"
#include "app/render/RenderSettings.h"
#include "app/render/RenderStats.h"
#include "app/render/SceneLighting.h"

namespace app::render {

struct ViewSetup {
    engine::Matrix4 viewProjection{1};
    engine::Vector3 eye{0};
    float time = 0;  // seconds of game time, for what moves on its own (water)
};

// The sun's shadow map as the scene program reads it.
struct SunShadow {
    GLuint texture = 0;
    engine::Matrix4 toTexture{1};  // world to the map's texture coordinates and depth
    float texelSize = 0;           // metres per texel
    float texelUv = 0;             // one texel in texture coordinates
    float reach = 0;               // metres from the eye
};

// What is drawn besides the camera's own renderers.
struct PassExtras {
    std::span<const InstanceData> blobShadows;
    const engine::Mesh* blobQuad = nullptr;
    std::span<const InstanceData> blendedParticles;
    std::span<const InstanceData> glowingParticles;
    const engine::Mesh* particleQuad = nullptr;
    const SunShadow* sun = nullptr;  // null: no sun shadows
    // The sky, drawn after the opaque surfaces where they left the far plane; null: none.
    GlSky* sky = nullptr;
    const SkyLook* skyLook = nullptr;
    bool fineDetail = true;
    // Each run of instances of one pattern is its own draw, by a program made
    // for that pattern alone (see SceneFragmentSource).
    bool drawPatternsApart = false;
};

class GlScenePass {
public:
    GlScenePass();

    void Draw(const ViewSetup& view, const SceneLighting& lighting, const RenderSettings& settings,
              const DrawList& list, const PassExtras& extras, uint64_t frame, RenderStats& stats);
    // Depth only, into whatever framebuffer is bound (the shadow map).
    void DrawDepth(const engine::Matrix4& viewProjection, std::span<const DrawBatch> casters, uint64_t frame,
                   RenderStats& stats);

    GlMeshCache& meshes() { return meshes_; }

private:
    struct Uniforms {
        GLint viewProjection, cameraPosition, lightDirection, lightColor, ambientSky, ambientGround, fog, fogColor;
        GLint time, night, shadowMap, shadowMatrix, shadow, detail;
    };
    // The scene program for every pattern, or for one.
    struct SceneProgram {
        explicit SceneProgram(int onlyPattern);
        GlProgram program;
        Uniforms uniforms;
        uint64_t setForDraw = 0;  // the Draw its uniforms were last set for
    };
    struct DrawInputs {
        const ViewSetup* view;
        const SceneLighting* lighting;
        const RenderSettings* settings;
        const PassExtras* extras;
    };
    // Binds the program, setting its uniforms the first time in a Draw.
    void Use(SceneProgram& program);
    SceneProgram& ForPattern(int pattern);
    void DrawInstanced(const DrawBatch& batch, size_t firstInstance, uint64_t frame, uint64_t& drawCalls,
                       uint64_t& triangles);
    // Through the program of each pattern of the batch, one draw per run.
    void DrawPatternRuns(const DrawBatch& batch, size_t firstInstance, uint64_t frame, RenderStats& stats);
    void DrawSky(const ViewSetup& view, const PassExtras& extras, RenderStats& stats);

    SceneProgram allPatterns_;
    std::array<std::unique_ptr<SceneProgram>, 32> onePattern_;  // made when first drawn
    bool dynamicPatternsMade_ = false;                          // see Draw
    SceneProgram* current_ = nullptr;
    DrawInputs inputs_{};
    uint64_t drawNumber_ = 0;
    GlProgram depthProgram_;
    GLint depthViewProjection_;
    GlInstanceStream instances_;
    GlMeshCache meshes_;
    std::vector<size_t> firstInstances_;  // where each batch of this camera begins in the stream
};

}  // namespace app::render
