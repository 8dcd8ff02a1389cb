/*
 * Holds a triangle mesh for collision. SetMesh checks the index count, each index and each vertex
 * before it touches the stored mesh, so a refused one leaves the old in place and returns false.
 * An empty mesh passes the checks, and BuildShape answers it with no shape.
 */
#include "engine/physics/MeshCollider.h"

#include <string>

#include "engine/physics/PhysicsText.h"

namespace engine {

PATROL_REFLECT(MeshCollider) {
    type.readonly("vertexCount", &MeshCollider::vertexCount);
    type.readonly("triangleCount", &MeshCollider::triangleCount);
}

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    using physics_detail::LogComponentError;
    if (indices.size() % 3 != 0) {
        LogComponentError(*this,
                          "the mesh has " + std::to_string(indices.size()) + " indices; each triangle takes three");
        return false;
    }
    for (size_t i = 0; i < indices.size(); ++i) {
        // With 4 vertices, 3 is the highest index accepted.
        if (indices[i] >= vertices.size()) {
            LogComponentError(*this, "index " + std::to_string(i) + " of the mesh refers to vertex " +
                                         std::to_string(indices[i]) + ", but there are " +
                                         std::to_string(vertices.size()) + " vertices");
            return false;
        }
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!physics_detail::IsFinite(vertices[i])) {
            LogComponentError(*this, "vertex " + std::to_string(i) +
                                         " of the mesh is not finite: " + physics_detail::ToText(vertices[i]));
            return false;
        }
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    GeometryChanged();
    return true;
}

ColliderGeometry MeshCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Mesh;
    g.center = center();
    // These spans look into the collider's own vectors, so they hold only until the next
    // successful SetMesh or the collider's end.
    g.vertices = vertices_;
    g.indices = indices_;
    return g;
}

}  // namespace engine
