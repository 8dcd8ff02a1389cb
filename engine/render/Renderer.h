#pragma once
// What makes an object visible: its materials, a sorting order, and the
// visibility to the enabled cameras. A renderer's materials are shared until
// material() or materials() is asked for: then the renderer gets its own copies,
// so changing them changes this renderer only.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
    PATROL_OBJECT(Renderer, Behaviour);

    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its first material, made on first use (null
    // without a material).
    std::shared_ptr<Material> material();
    // Makes `material` this renderer's own first material, without copying.
    void SetMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Inside the view of any enabled camera: within its frustum, its far plane
    // and the cull distance of this object's layer, on a layer it draws.
    bool isVisible() const;
    // World-space box around what is drawn; none when nothing is.
    std::optional<Bounds> bounds() const;
    const Matrix4& localToWorldMatrix() const;

    // Registration with the render system; subclasses keep these.
    void OnEnable() final;
    void OnDisable() final;

protected:
    Renderer() = default;
    // The local-space box of what is drawn and a key that changes with it.
    struct LocalBounds {
        Bounds box;
        const void* source = nullptr;
        uint64_t version = 0;
    };
    virtual std::optional<LocalBounds> GetLocalBounds() const { return std::nullopt; }

private:
    friend class RenderSystem;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // which slots hold this renderer's own copy
    int sortingOrder_ = 0;
    int32_t registrySlot_ = -1;

    struct BoundsCache {
        uint64_t transformVersion = ~0ull;
        const void* source = nullptr;
        uint64_t sourceVersion = 0;
        std::optional<Bounds> world;
    };
    mutable BoundsCache cache_;
};

}  // namespace engine
