#pragma once
// The window's scene renderer: draws every enabled camera of a world with
// OpenGL 3.3 core, as the world's RenderBackend. Opaque renderers are drawn
// instanced, one call per geometry whatever their materials; transparent ones
// after them, back to front, then particles as billboards; rigid bodies get
// blob shadows and, unless the quality is low, everything opaque casts sun
// shadows (one shadow map fitted in front of the main camera); a camera that
// clears to the skybox gets a sky with the sun and clouds. See RenderSettings
// and engine::Atmosphere for the ambient light, fog and sky, and
// RenderQuality for what the device's quality level changes.
//
// Needs a current GL 3.3 core context when made, for its whole life and when
// destroyed; headless runs keep the engine's null backend and never make one.
// It draws into the framebuffer that is bound when its frame begins.
//
// Use per frame: BeginFrame(width, height) (clears, sets the viewport and the
// render system's screen size; a minimised window's empty size does nothing),
// then World::Frame(), whose render phase calls back here for each camera and
// at its end puts the scene (drawn at the quality's resolution and
// multisampling) onto the framebuffer bound at BeginFrame.
// Cameras with a target texture are not drawn: the window has no render
// targets, and drawing one to the screen would paint over the main view.

#include <memory>

#include "app/render/BlobShadows.h"
#include "app/render/DrawList.h"
#include "app/render/GlSceneTarget.h"
#include "app/render/GlSky.h"
#include "app/render/ParticleField.h"
#include "app/render/RenderQuality.h"
#include "app/render/RenderSettings.h"
#include "app/render/RenderStats.h"
#include "app/render/SceneLighting.h"
#include "app/render/ShadowFit.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class World;
}

namespace app::render {

class GlScenePass;
class GlShadowMap;
class GlSky;
struct RendererAttachment;

class GlSceneRenderer final : public engine::RenderBackend {
public:
    // Throws std::runtime_error when no GL context is current, when it is
    // older than 3.3, or when a shader fails (naming it, with the driver's log).
    GlSceneRenderer();
    ~GlSceneRenderer() override;
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Becomes the backend of the world's RenderSystem (leaving any world it
    // drew before). The world may go first: the renderer then draws nothing
    // until attached again. Destroying the renderer gives the world back its
    // null backend.
    void Attach(engine::World& world);
    void Detach();
    engine::World* attachedWorld() const;

    void BeginFrame(int drawableWidth, int drawableHeight);
    // What the last completed frame drew, over every camera.
    RenderStats stats() const { return lastStats_; }

    // Settings that DescribeProblem finds fault with are refused with an error
    // line naming the problem; the previous ones stay.
    void SetRenderSettings(const RenderSettings& settings);
    const RenderSettings& renderSettings() const { return settings_; }
    // What the frame drawn last used: the settings with the scene's atmosphere,
    // and the quality of the device's level.
    const RenderSettings& frameSettings() const { return frameSettings_; }
    const RenderQuality& quality() const { return quality_; }

    // GL buffers made for meshes so far (a mesh is uploaded once per version).
    uint64_t meshUploads() const;

    // engine::RenderBackend: called by the world's render phase.
    void BeginFrame(engine::RenderSystem& system) override;
    void RenderCamera(engine::RenderSystem& system, engine::Camera& camera) override;
    void EndFrame(engine::RenderSystem& system) override;

private:
    // True when the camera wants the sky drawn behind the scene.
    bool Clear(const engine::Camera& camera);
    void TakeAtmosphere(const engine::RenderSystem& system);
    void DrawSunShadows(const engine::RenderSystem& system);
    float FrameTime() const;

    std::unique_ptr<GlScenePass> pass_;
    std::unique_ptr<GlSky> sky_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    GlSceneTarget target_;
    bool targetOpen_ = false;
    DrawList drawList_;
    BlobShadows shadows_;
    ParticleField particles_;
    RenderSettings settings_;
    RenderSettings frameSettings_;
    const void* refusedAtmosphere_ = nullptr;  // named once in the log, not every frame
    RenderQuality quality_;
    SceneLighting lighting_;
    ShadowView shadowView_;
    SkyLook skyLook_;
    bool sunShadows_ = false;                         // drawn this frame
    std::shared_ptr<RendererAttachment> attachment_;  // shared with the backend installed in the world
    uint64_t frame_ = 0;
    RenderStats frameStats_;
    RenderStats lastStats_;
};

}  // namespace app::render
