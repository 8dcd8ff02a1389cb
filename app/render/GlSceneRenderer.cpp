#include "app/render/GlSceneRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "app/render/GlScenePass.h"
#include "app/render/GlSky.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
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
    if (!SDL_GL_GetCurrentContext())
        throw std::runtime_error(
            "GlSceneRenderer: no OpenGL context is current; make one (OpenGL 3.3 core) before the renderer, "
            "and keep the null backend when running headless");
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33)
        throw std::runtime_error("GlSceneRenderer: the current context is " +
                                 std::string(epoxy_is_desktop_gl() ? "OpenGL " : "OpenGL ES ") +
                                 std::to_string(epoxy_gl_version() / 10) + "." +
                                 std::to_string(epoxy_gl_version() % 10) + ", desktop OpenGL 3.3 or newer is needed");
}

}  // namespace

GlSceneRenderer::GlSceneRenderer() : attachment_(std::make_shared<RendererAttachment>()) {
    RequireContext();
    pass_ = std::make_unique<GlScenePass>();
    sky_ = std::make_unique<GlSky>();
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
    glViewport(0, 0, drawableWidth, drawableHeight);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (engine::World* world = attachment_->world)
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

void GlSceneRenderer::BeginFrame(engine::RenderSystem& system) {
    ++frame_;
    frameStats_ = {};
    lighting_ = ChooseLighting(system.lights());
    const engine::World* world = attachment_->world;
    shadows_.Collect(system, world ? world->GetSystem<engine::PhysicsWorld>() : nullptr, settings_);
}

void GlSceneRenderer::RenderCamera(engine::RenderSystem& system, engine::Camera& camera) {
    // Render targets have no textures in the window; drawing such a camera to
    // the screen would paint over the view it is meant to feed.
    if (!camera.targetTexture().empty()) return;
    const engine::Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Clear(camera, viewProjection);
    drawList_.Build(system, camera);
    const engine::World* world = attachment_->world;
    const float time = world ? static_cast<float>(world->time().time) : 0.0f;
    pass_->Draw({viewProjection, camera.transform().position(), time}, lighting_, settings_, drawList_,
                shadows_.For(camera), shadows_.quad(), frame_, frameStats_);
    frameStats_.objectsDrawn += drawList_.objectCount();
}

void GlSceneRenderer::EndFrame(engine::RenderSystem&) {
    lastStats_ = frameStats_;
    if (frame_ % kMeshSweepFrames == 0) pass_->meshes().Sweep(frame_ - kMeshSweepFrames);
}

void GlSceneRenderer::Clear(const engine::Camera& camera, const engine::Matrix4& viewProjection) {
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case engine::CameraClearFlags::Skybox: {
            glClear(GL_DEPTH_BUFFER_BIT);
            const engine::Color horizon = settings_.fog ? settings_.fogColor : settings_.skyHorizon;
            sky_->Draw(viewProjection, camera.transform().position(), settings_.skyZenith, horizon);
            ++frameStats_.drawCalls;
            ++frameStats_.triangles;
            break;
        }
        case engine::CameraClearFlags::SolidColor: {
            const engine::Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case engine::CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::Nothing:
            break;
    }
}

}  // namespace app::render
