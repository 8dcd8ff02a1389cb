#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A static triangle mesh (concave allowed): ground, roads, buildings. It does
// not take part in a rigid body; under one it is left out with an error.
// As a trigger it detects objects touching its surface, not those inside.
class MeshCollider final : public Collider {
    PATROL_OBJECT(MeshCollider, Collider);

    // Three indices per triangle into `vertices`. A malformed mesh is refused
    // with an error and the previous one is kept.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    size_t vertexCount() const { return vertices_.size(); }
    size_t triangleCount() const { return indices_.size() / 3; }

    ColliderGeometry geometry() const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
