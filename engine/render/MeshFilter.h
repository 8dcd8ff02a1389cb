#pragma once
// Holds the mesh its object's mesh renderer draws.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
    PATROL_OBJECT(MeshFilter, Component);

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Counts mesh swaps, so cached bounds of a freed and replaced mesh are not reused.
    uint64_t changes() const { return changes_; }

private:
    std::shared_ptr<Mesh> mesh_;
    uint64_t changes_ = 0;
};

}  // namespace engine
