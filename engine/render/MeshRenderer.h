#pragma once
// Draws the mesh of the MeshFilter on its object with its materials, one per
// sub-mesh (the window draws the whole mesh with the first when there is one).

#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
    PATROL_OBJECT(MeshRenderer, Renderer);

    // The mesh of this object's MeshFilter, or null.
    const Mesh* mesh() const;

protected:
    std::optional<LocalBounds> GetLocalBounds() const override;

private:
    const MeshFilter* filter() const;
    mutable Ref<MeshFilter> filter_;  // found on first use
};

}  // namespace engine
