#pragma once
// Simulated shapes built from collider geometry at a given scale.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine::physics_detail {

// A shape and the mesh data it reads, which must live as long as it does.
struct BuiltShape {
    BuiltShape();
    ~BuiltShape();
    BuiltShape(const BuiltShape&) = delete;
    BuiltShape& operator=(const BuiltShape&) = delete;

    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<float> vertices;
    std::vector<int> indices;
    float volume = 0;
};

// Null for a mesh without triangles. `scale` is the object's lossy scale.
std::unique_ptr<BuiltShape> BuildShape(const ColliderGeometry& geometry, const Vector3& scale);

}  // namespace engine::physics_detail
