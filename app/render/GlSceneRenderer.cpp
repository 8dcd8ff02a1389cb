#include "app/render/GlSceneRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

#include "app/render/GlScenePass.h"
#include "app/render/GlShadowMap.h"
#include "app/render/GlSky.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace app::render {

// Known to the renderer and to the backend it installs in a world, so that
// either may go first.
struct RendererAttachment {
    GlSceneRenderer* renderer = nullptr;
    engine::World* world = nullptr;
};

namespace {

// Unused mesh buffers are freed after this many frames.
constexpr uint64_t kMeshSweepFrames = 600;

// The world's RenderSystem owns its backend while the window owns the
// renderer, so the world gets this stand-in, which forwards while both live.
class ForwardingBackend final : public engine::RenderBackend {
public:
    ForwardingBackend(std::shared_ptr<RendererAttachment> attachment, engine::World& world)
        : attachment_(std::move(attachment)), world_(&world) {}
    ~ForwardingBackend() override {
        if (attachment_->world == world_) attachment_->world = nullptr;
    }
    ForwardingBackend(const ForwardingBackend&) = delete;
    ForwardingBackend& operator=(const ForwardingBackend&) = delete;

    void BeginFrame(engine::RenderSystem& system) override {
        if (GlSceneRenderer* r = Live()) r->BeginFrame(system);
    }
    void RenderCamera(engine::RenderSystem& system, engine::Camera& camera) override {
        if (GlSceneRenderer* r = Live()) r->RenderCamera(system, camera);
    }
    void EndFrame(engine::RenderSystem& system) override {
        if (GlSceneRenderer* r = Live()) r->EndFrame(system);
    }

private:
    GlSceneRenderer* Live() const { return attachment_->world == world_ ? attachment_->renderer : nullptr; }

    std::shared_ptr<RendererAttachment> attachment_;
    engine::World* world_;
};

void RequireContext() {
    // Tested first because the epoxy queries below need a current context.
    if (!SDL_GL_GetCurrentContext())
        throw std::runtime_error(
            "GlSceneRenderer: no OpenGL context is current; make one (OpenGL 3.3 core) before the renderer, "
            "and keep the null backend when running headless");
    // epoxy gives the version as major * 10 + minor, so 33 means 3.3 and 21 is reported as 2.1.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33)
        throw std::runtime_error("GlSceneRenderer: the current context is " +
                                 std::string(epoxy_is_desktop_gl() ? "OpenGL " : "OpenGL ES ") +
                                 std::to_string(epoxy_gl_version() / 10) + "." +
                                 std::to_string(epoxy_gl_version() % 10) + ", desktop OpenGL 3.3 or newer is needed");
}

}  // namespace

GlSceneRenderer::GlSceneRenderer() : attachment_(std::make_shared<RendererAttachment>()) {
    // Must come before the members below, as the scene pass already compiles shaders and creates
    // buffers in its constructor.
    RequireContext();
    pass_ = std::make_unique<GlScenePass>();
    sky_ = std::make_unique<GlSky>();
    shadowMap_ = std::make_unique<GlShadowMap>();
    attachment_->renderer = this;
}

GlSceneRenderer::~GlSceneRenderer() {
    Detach();
    attachment_->renderer = nullptr;
}

void GlSceneRenderer::Attach(engine::World& world) {
    Detach();
    attachment_->world = &world;
    engine::RenderSystem::Of(world).SetBackend(std::make_unique<ForwardingBackend>(attachment_, world));
}

void GlSceneRenderer::Detach() {
    engine::World* world = attachment_->world;
    if (!world) return;
    // Replacing the stand-in destroys it, which clears the attachment.
    engine::RenderSystem::Of(*world).SetBackend(nullptr);
    attachment_->world = nullptr;
}

engine::World* GlSceneRenderer::attachedWorld() const {
    return attachment_->world;
}

void GlSceneRenderer::BeginFrame(int drawableWidth, int drawableHeight) {
    // A minimised window has nothing to draw into.
    if (drawableWidth <= 0 || drawableHeight <= 0) return;
    engine::World* world = attachment_->world;
    if (!world) {
        glViewport(0, 0, drawableWidth, drawableHeight);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    quality_ = QualityForLevel(engine::Device::Of(*world).qualityLevel());
    target_.Begin(drawableWidth, drawableHeight, quality_.resolutionScale, quality_.multisamples);
    targetOpen_ = true;
    // The system gets the full drawable size, not the one scaled by resolutionScale.
    engine::RenderSystem::Of(*world).SetScreenSize(drawableWidth, drawableHeight);
}

void GlSceneRenderer::SetRenderSettings(const RenderSettings& settings) {
    const std::string problem = DescribeProblem(settings);
    if (!problem.empty()) {
        engine::Debug::LogError("GlSceneRenderer: render settings refused, " + problem);
        return;
    }
    settings_ = settings;
}

uint64_t GlSceneRenderer::meshUploads() const {
    return pass_->meshes().uploads();
}

// Lighting and atmosphere come first, as the blob shadows are collected with frameSettings_ and
// the sun's shadow map needs lighting_. The counters are reset before DrawSunShadows adds to them.
void GlSceneRenderer::BeginFrame(engine::RenderSystem& system) {
    ++frame_;
    frameStats_ = {};
    lighting_ = ChooseLighting(system.lights());
    TakeAtmosphere(system);
    const engine::World* world = attachment_->world;
    shadows_.Collect(system, world ? world->GetSystem<engine::PhysicsWorld>() : nullptr, frameSettings_);
    DrawSunShadows(system);
}

void GlSceneRenderer::TakeAtmosphere(const engine::RenderSystem& system) {
    // Works on a per-frame copy, so settings_ keeps its own values when an atmosphere goes away or
    // the draw distance grows again.
    frameSettings_ = settings_;
    if (const engine::Atmosphere* atmosphere = system.atmosphere()) {
        RenderSettings wanted = settings_;
        wanted.ambientSky = atmosphere->ambientSky;
        wanted.ambientGround = atmosphere->ambientGround;
        wanted.fog = atmosphere->fog;
        wanted.fogColor = atmosphere->fogColor;
        wanted.fogStart = atmosphere->fogStart;
        wanted.fogEnd = atmosphere->fogEnd;
        wanted.skyZenith = atmosphere->skyZenith;
        wanted.skyHorizon = atmosphere->skyHorizon;
        wanted.cloudCover = atmosphere->cloudCover;
        wanted.groundHeight = atmosphere->groundHeight;
        // The merged settings are taken or refused as a whole; on refusal the frame keeps the
        // renderer's own.
        if (const std::string problem = DescribeProblem(wanted); problem.empty()) {
            frameSettings_ = wanted;
        } else if (refusedAtmosphere_ != atmosphere) {
            // Remembering the atmosphere logs its problem once instead of in each frame.
            refusedAtmosphere_ = atmosphere;
            engine::Debug::LogError("GlSceneRenderer: the atmosphere of '" + atmosphere->gameObject().name() +
                                    "' is not used, " + problem);
        }
    }
    // Fog closes in before the draw distance, so the scene fades out instead of ending at a line.
    if (quality_.drawDistance < frameSettings_.fogEnd) {
        // With a draw distance of 200, fog from 300 to 500 becomes 110 to 200, while a start of 50
        // would be kept.
        frameSettings_.fog = true;
        frameSettings_.fogEnd = quality_.drawDistance;
        frameSettings_.fogStart = std::min(frameSettings_.fogStart, quality_.drawDistance * 0.55f);
    }
}

void GlSceneRenderer::DrawSunShadows(const engine::RenderSystem& system) {
    // Reset first, so an early return keeps the cameras from reading a map drawn for an earlier
    // frame.
    sunShadows_ = false;
    if (quality_.shadowMapSize <= 0 || glm::length(lighting_.color) <= 0) return;
    const engine::Camera* eye = system.mainCamera();
    // Without a main camera, the first active one that draws to the window stands in. The map is
    // fitted around this one eye but serves the frame's other cameras too.
    for (const engine::Camera* camera : system.cameras())
        if (!eye && camera->isActiveAndEnabled() && camera->targetTexture().empty()) eye = camera;
    if (!eye) return;
    shadowView_ = FitShadow(eye->transform().position(), eye->transform().forward(), lighting_.direction,
                            quality_.shadowReach, quality_.shadowMapSize);
    drawList_.BuildCasters(system, shadowView_);
    shadowMap_->Begin(quality_.shadowMapSize);
    pass_->DrawDepth(shadowView_.viewProjection, drawList_.casters(), frame_, frameStats_);
    shadowMap_->End();
    sunShadows_ = true;
}

void GlSceneRenderer::RenderCamera(engine::RenderSystem& system, engine::Camera& camera) {
    // Render targets have no textures in the window; drawing such a camera to
    // the screen would paint over the view it is meant to feed.
    if (!camera.targetTexture().empty()) return;
    // Applied right to left: world to camera space, then to clip space.
    const engine::Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const bool sky = Clear(camera);
    drawList_.Build(system, camera, quality_.drawDistance, quality_.drawPatternsApart);
    particles_.Build(system, camera, quality_.particleShare);
    // Raising the size to at least 1 avoids dividing by zero when the map reports 0; a size of
    // 2048 gives 1/2048.
    const SunShadow sun{shadowMap_->texture(), shadowView_.toTexture, shadowView_.texelSize,
                        1.0f / static_cast<float>(std::max(1, shadowMap_->size())), quality_.shadowReach};
    PassExtras extras;
    extras.blobShadows = shadows_.For(camera);
    extras.blobQuad = &shadows_.quad();
    extras.blendedParticles = particles_.blended();
    extras.glowingParticles = particles_.glowing();
    extras.particleQuad = &drawList_.spriteQuad();
    extras.sun = sunShadows_ ? &sun : nullptr;
    extras.sky = sky ? sky_.get() : nullptr;
    // May still hold an earlier camera's values; the null sky above then keeps them from being
    // drawn.
    extras.skyLook = &skyLook_;
    extras.fineDetail = quality_.fineDetail;
    extras.drawPatternsApart = quality_.drawPatternsApart;
    pass_->Draw({viewProjection, camera.transform().position(), FrameTime()}, lighting_, frameSettings_, drawList_,
                extras, frame_, frameStats_);
    // Adds up over the frame's cameras, so an object drawn for two of them counts twice.
    frameStats_.objectsDrawn += drawList_.objectCount();
    frameStats_.particles += particles_.count();
}

void GlSceneRenderer::EndFrame(engine::RenderSystem&) {
    lastStats_ = frameStats_;
    // Frame 1200 frees live meshes last used before frame 600. One last used in frame 601 stays
    // until the sweep at 1800.
    if (frame_ % kMeshSweepFrames == 0) pass_->meshes().Sweep(frame_ - kMeshSweepFrames);
    // The target is open only if BeginFrame got a usable size and had a world.
    if (targetOpen_) target_.End();
    targetOpen_ = false;
}

float GlSceneRenderer::FrameTime() const {
    const engine::World* world = attachment_->world;
    return world ? static_cast<float>(world->time().time) : 0.0f;
}

bool GlSceneRenderer::Clear(const engine::Camera& camera) {
    // glClear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case engine::CameraClearFlags::Skybox: {
            // The sky itself is drawn after the opaque surfaces, where they leave it open.
            glClear(GL_DEPTH_BUFFER_BIT);
            const RenderSettings& s = frameSettings_;
            // With fog on, the horizon takes the fog colour, so distant surfaces fade into the sky
            // behind them. The values must follow SkyLook's member order.
            skyLook_ = {s.skyZenith,         s.fog ? s.fogColor : s.skyHorizon,
                        lighting_.direction, lighting_.color,
                        s.cloudCover,        FrameTime(),
                        quality_.fineDetail};
            return true;
        }
        case engine::CameraClearFlags::SolidColor: {
            const engine::Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return false;
        }
        case engine::CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            return false;
        case engine::CameraClearFlags::Nothing:
            return false;
    }
    // Reached only by a value without a case above; the buffers are left as they are and no sky is
    // drawn.
    return false;
}

}  // namespace app::render
