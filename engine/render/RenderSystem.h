#pragma once
// The world's registry of what can be seen: enabled renderers, cameras and
// lights register themselves when enabled and leave when disabled, so a
// renderer in the window iterates them without scanning the world. Visibility
// is answered on demand: a camera keeps its frustum until it moves or changes,
// a renderer its world bounds until it moves or its mesh changes, so asking
// costs a few plane tests per enabled camera.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer;
class Camera;
class Light;
class Atmosphere;
class ParticleSystem;

class RenderSystem final : public System {
public:
    static RenderSystem& Of(World& world);

    RenderSystem();

    // Null installs a NullRenderBackend.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    // The window's drawable size in pixels; cameras without their own aspect
    // follow it. Sizes that are not positive are refused with an error line.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float screenAspect() const { return static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_); }

    // Enabled ones on active objects. Cameras in the order they were enabled.
    std::span<Renderer* const> renderers() const { return renderers_; }
    std::span<Camera* const> cameras() const { return cameras_; }
    std::span<Light* const> lights() const { return lights_; }
    std::span<ParticleSystem* const> particleSystems() const { return particleSystems_; }
    // The first enabled one, or null.
    const Atmosphere* atmosphere() const { return atmospheres_.empty() ? nullptr : atmospheres_.front(); }
    // The first enabled camera tagged "MainCamera", or null.
    Camera* mainCamera() const;

    bool IsVisible(const Renderer& renderer) const;
    bool IsVisibleTo(const Renderer& renderer, const Camera& camera) const;
    template <class Fn>
    void ForEachVisible(const Camera& camera, Fn&& fn) const {
        for (Renderer* r : renderers_)
            if (IsVisibleTo(*r, camera)) fn(*r);
    }

    // Every enabled camera, lowest depth first, goes to the backend; then the
    // listeners on its object hear OnPostRender.
    void OnRender(World& world) override;

    // --- Registration, by the components themselves ---
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Atmosphere& atmosphere);
    void Remove(Atmosphere& atmosphere);
    void Add(ParticleSystem& particles);
    void Remove(ParticleSystem& particles);

private:
    static void NotifyRendered(Camera& camera);
    bool Sees(const Camera& camera, int layer, const Bounds& box) const;

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Atmosphere*> atmospheres_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<Camera*> renderOrder_;  // reused every frame
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
};

}  // namespace engine
