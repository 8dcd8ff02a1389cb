#pragma once
// Triangle meshes: positions, normals, texture coordinates and indices, shared
// by the mesh filters that show them. A triangle's front is the side its
// (b - a) x (c - a) normal points to; the generators wind outward.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Bounds.h"
#include "engine/render/SharedResource.h"

namespace engine {

class Mesh final : public Object, public std::enable_shared_from_this<Mesh> {
    PATROL_OBJECT(Mesh, Object);

    // Empty normals are computed from the faces; empty uvs become zeros. Throws
    // std::invalid_argument naming the mesh and the problem (sizes that do not
    // match, an index out of range, a partial triangle).
    static std::shared_ptr<Mesh> Create(std::string name, std::vector<Vector3> vertices,
                                        std::vector<uint32_t> triangles, std::vector<Vector3> normals = {},
                                        std::vector<Vector2> uvs = {});

    const std::string& name() const { return name_; }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uvs() const { return uvs_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    size_t vertexCount() const { return vertices_.size(); }
    size_t triangleCount() const { return triangles_.size() / 3; }
    // Local-space box around every vertex.
    const Bounds& bounds() const { return bounds_; }
    // Bumped by every change, so renderers know to redo their bounds.
    uint64_t version() const { return version_; }

    // Moves the vertices (a deformation); the count must stay the same.
    void SetVertices(std::vector<Vector3> vertices);
    void RecalculateNormals();

    // Signed volume enclosed by the triangles: positive when they face outward.
    float SignedVolume() const;

    struct Private {};
    Mesh(Private, std::string name);

private:
    void RecalculateBounds();

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

template <>
struct ValueTraits<std::shared_ptr<Mesh>> : detail::SharedResourceTraits<Mesh> {};

}  // namespace engine
