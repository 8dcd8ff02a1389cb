#pragma once
// The shape a collider describes, in its object's local units before scale.
// The physics world builds the simulated shape from it.

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace engine {

struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center{0};
    Vector3 size{1};                         // box
    float radius = 0.5f;                     // sphere, capsule
    float height = 2;                        // capsule, end to end
    int direction = 1;                       // capsule axis: 0 X, 1 Y, 2 Z
    std::span<const Vector3> vertices;       // mesh
    std::span<const std::uint32_t> indices;  // mesh, three per triangle
};

}  // namespace engine
