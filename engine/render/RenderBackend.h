#pragma once
// What draws the world. Once per frame, in the render phase, the render system
// hands every enabled camera to the backend in depth order; the backend walks
// the system's registries (RenderSystem::ForEachVisible) to draw. Headless runs
// and tests use the null backend, which only counts.

#include <cstdint>

namespace engine {

class Camera;
class RenderSystem;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame(RenderSystem&) {}
    virtual void RenderCamera(RenderSystem& system, Camera& camera) = 0;
    virtual void EndFrame(RenderSystem&) {}
};

class NullRenderBackend final : public RenderBackend {
public:
    void RenderCamera(RenderSystem&, Camera&) override { ++camerasRendered_; }
    uint64_t camerasRendered() const { return camerasRendered_; }

private:
    uint64_t camerasRendered_ = 0;
};

// A behaviour on a camera's object that implements this hears after each time
// that camera has rendered.
class CameraRenderListener {
public:
    virtual void OnPostRender(Camera& camera) = 0;

protected:
    ~CameraRenderListener() = default;
};

}  // namespace engine
