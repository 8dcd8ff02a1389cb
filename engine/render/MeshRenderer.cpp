/*
 * Caches the object's MeshFilter, looking it up again once it is missing or being destroyed, and
 * reports its mesh's bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

PATROL_REFLECT(MeshRenderer) {}

const MeshFilter* MeshRenderer::filter() const {
    if (!filter_ || filter_->IsDestroyPending()) filter_ = GetComponent<MeshFilter>();
    return filter_.get();
}

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* f = filter();
    return f ? f->sharedMesh().get() : nullptr;
}

std::optional<Renderer::LocalBounds> MeshRenderer::GetLocalBounds() const {
    const MeshFilter* f = filter();
    if (!f || !f->sharedMesh()) return std::nullopt;
    const Mesh& m = *f->sharedMesh();
    // Swaps fill the high half, the mesh version the low: 2 swaps and version 3 give 0x200000003.
    return LocalBounds{m.bounds(), f, (f->changes() << 32) ^ m.version()};
}

}  // namespace engine
