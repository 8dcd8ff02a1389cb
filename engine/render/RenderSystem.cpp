/*
 * Holds non-owning lists of the enabled renderers, cameras, lights, atmospheres and particle
 * systems, and turns the camera list into a depth-ordered run of backend calls each frame.
 * Components enter through Add and must leave through Remove before they die, since the lists
 * store raw pointers. A renderer carries its own slot number, which makes its Add and Remove
 * constant time at the price of list order; the other kinds are searched linearly and keep the
 * order they were added in. Visibility queries all come down to one test of layer, frustum and far
 * distance.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace engine {

// Creates the system on first request, so callers need no set-up order.
RenderSystem& RenderSystem::Of(World& world) {
    if (auto* system = world.GetSystem<RenderSystem>()) return *system;
    return world.AddSystem(std::make_unique<RenderSystem>());
}

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Swapping null for a null backend keeps backend_ non-null, which OnRender relies on when it
    // dereferences it unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::SetScreenSize(int width, int height) {
    // A zero height would make screenAspect divide by zero; on refusal the previous size stays in
    // force.
    if (width <= 0 || height <= 0) {
        Debug::LogError("RenderSystem: screen size " + std::to_string(width) + "x" + std::to_string(height) +
                        " refused, both sides must be positive");
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

Camera* RenderSystem::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->CompareTag(Camera::kMainCameraTag)) return c;
    return nullptr;
}

bool RenderSystem::Sees(const Camera& camera, int layer, const Bounds& box) const {
    // The layer test comes first, so a camera that does not draw this layer costs no frustum work.
    return camera.Draws(layer) && camera.FrustumFor(screenAspect()).Intersects(box, camera.FarClipFor(layer));
}

// Does not check that the renderer is registered: ForEachVisible passes registered ones, but a
// direct caller also gets an answer for a disabled renderer.
bool RenderSystem::IsVisibleTo(const Renderer& renderer, const Camera& camera) const {
    const std::optional<Bounds> box = renderer.bounds();
    return box && Sees(camera, renderer.gameObject().layer(), *box);
}

bool RenderSystem::IsVisible(const Renderer& renderer) const {
    if (renderer.registrySlot_ < 0) return false;  // disabled or inactive
    const std::optional<Bounds> box = renderer.bounds();
    if (!box) return false;
    const int layer = renderer.gameObject().layer();
    for (const Camera* camera : cameras_)
        if (Sees(*camera, layer, *box)) return true;
    return false;
}

void RenderSystem::OnRender(World&) {
    // Insertion sort by depth: stable, in place, and the list is short.
    renderOrder_.assign(cameras_.begin(), cameras_.end());
    // Depths 2, 0, 1 become 0, 2, 1 and then 0, 1, 2. The strict comparison never swaps equal
    // depths, so those cameras render in the order they were enabled.
    for (size_t i = 1; i < renderOrder_.size(); ++i)
        for (size_t j = i; j > 0 && renderOrder_[j]->depth() < renderOrder_[j - 1]->depth(); --j)
            std::swap(renderOrder_[j], renderOrder_[j - 1]);
    backend_->BeginFrame(*this);
    // Walks the copy because a listener may enable or disable cameras, which changes cameras_
    // underneath; a camera enabled here first renders next frame.
    for (Camera* camera : renderOrder_) {
        // An earlier camera's listener may have switched this one off; it is
        // still alive, as destruction waits for the end of the frame.
        if (!camera->isActiveAndEnabled()) continue;
        backend_->RenderCamera(*this, *camera);
        ++camera->renderCount_;
        NotifyRendered(*camera);
    }
    backend_->EndFrame(*this);
    renderOrder_.clear();
}

void RenderSystem::NotifyRendered(Camera& camera) {
    const auto& components = camera.gameObject().components();
    // Indexing with the size read again on each turn survives growth of the list, which could
    // invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {  // a listener may add components
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (auto* listener = dynamic_cast<CameraRenderListener*>(behaviour)) listener->OnPostRender(camera);
    }
}

void RenderSystem::Add(Renderer& renderer) {
    if (renderer.registrySlot_ >= 0) return;
    renderer.registrySlot_ = static_cast<int32_t>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    if (renderer.registrySlot_ < 0) return;
    const auto slot = static_cast<size_t>(renderer.registrySlot_);
    // The last renderer fills the gap: removing B from A, B, C, D gives A, D, C with D's slot now
    // 1. List order is therefore not kept.
    renderers_[slot] = renderers_.back();
    renderers_[slot]->registrySlot_ = static_cast<int32_t>(slot);
    renderers_.pop_back();
    // Must come last: when the renderer is itself the last entry, the slot update above writes to
    // this same renderer.
    renderer.registrySlot_ = -1;
}

void RenderSystem::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) {
    // Erasing keeps the order of the rest, which mainCamera and the tie-break between equal depths
    // depend on.
    std::erase(cameras_, &camera);
}

void RenderSystem::Add(Light& light) {
    if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end()) lights_.push_back(&light);
}

void RenderSystem::Remove(Light& light) {
    std::erase(lights_, &light);
}

void RenderSystem::Add(Atmosphere& atmosphere) {
    if (std::find(atmospheres_.begin(), atmospheres_.end(), &atmosphere) == atmospheres_.end())
        atmospheres_.push_back(&atmosphere);
}

void RenderSystem::Remove(Atmosphere& atmosphere) {
    // When the front entry leaves, the next one in order becomes the current atmosphere.
    std::erase(atmospheres_, &atmosphere);
}

void RenderSystem::Add(ParticleSystem& particles) {
    if (std::find(particleSystems_.begin(), particleSystems_.end(), &particles) == particleSystems_.end())
        particleSystems_.push_back(&particles);
}

void RenderSystem::Remove(ParticleSystem& particles) {
    std::erase(particleSystems_, &particles);
}

}  // namespace engine
