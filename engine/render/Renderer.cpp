/*
 * Manages a renderer's material slots, its cached world box and its membership in the world's
 * RenderSystem. A flag beside each slot tells whether the material there is this renderer's own:
 * the shared setters clear it, while material() and materials() copy what is not yet owned and set
 * it. The world box is rebuilt only when the transform's version or the key from GetLocalBounds
 * differs from the cached one.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

PATROL_REFLECT(Renderer) {
    type.property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial);
    type.property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials);
    type.property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);
    type.readonly("isVisible", &Renderer::isVisible);
}

namespace {
// Gives sharedMaterial something lasting to return by reference when there are no slots.
const std::shared_ptr<Material> kNoMaterial;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    return materials_.empty() ? kNoMaterial : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        // materials_ and owned_ must stay the same length, as they are indexed together.
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    // Only the first call copies; later ones return the same instance until a shared setter clears
    // the flag.
    if (!owned_[0]) {
        materials_[0] = Material::Instantiate(*materials_[0]);
        owned_[0] = true;
    }
    return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // Slot 0 exists by now, because SetSharedMaterial adds it when the list is empty.
    owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        // Empty slots stay null and unowned, so a material set there later is still treated as
        // shared.
        if (owned_[i] || !materials_[i]) continue;
        materials_[i] = Material::Instantiate(*materials_[i]);
        owned_[i] = true;
    }
    return materials_;
}

bool Renderer::isVisible() const {
    // Only enabled renderers on active objects are registered, so the system's
    // check covers isActiveAndEnabled.
    return RenderSystem::Of(world()).IsVisible(*this);
}

const Matrix4& Renderer::localToWorldMatrix() const {
    return transform().localToWorldMatrix();
}

std::optional<Bounds> Renderer::bounds() const {
    const std::optional<LocalBounds> local = GetLocalBounds();
    const uint64_t version = transform().version();
    // Having no local box gets a key of its own, null and 0, so a sprite that loses its name also
    // drops its cached box.
    const void* source = local ? local->source : nullptr;
    const uint64_t sourceVersion = local ? local->version : 0;
    if (cache_.transformVersion != version || cache_.source != source || cache_.sourceVersion != sourceVersion) {
        cache_.transformVersion = version;
        cache_.source = source;
        cache_.sourceVersion = sourceVersion;
        cache_.world.reset();
        if (local) cache_.world = local->box.Transformed(localToWorldMatrix());
    }
    return cache_.world;
}

void Renderer::OnEnable() {
    RenderSystem::Of(world()).Add(*this);
}
void Renderer::OnDisable() {
    RenderSystem::Of(world()).Remove(*this);
}

}  // namespace engine
