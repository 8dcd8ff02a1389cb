#pragma once
// Generated meshes for the primitive shapes scenes are built from, centred on
// the origin with Y up, and a merge of several meshes into one. Sizes that are
// not positive, or too few segments, throw std::invalid_argument naming the
// shape and the argument.

#include <memory>
#include <span>
#include <string>

#include "engine/render/Mesh.h"

namespace engine::shapes {

std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1));
// A box of `size` whose edges and corners are rounded with `radius` (at most
// half its smallest side) in `steps` facets per quarter turn; the top may be
// narrowed to `topScale` of the bottom across X and Z (a car's glasshouse).
// Flat faces stay flat. Built at its real size: scaling it would stretch the
// rounding.
std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int steps = 3,
                                 const Vector2& topScale = Vector2(1));
// Flat in XZ, facing up, split into subdivisions × subdivisions quads.
std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int subdivisions = 10);
// Along Y, with caps.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
// Base at -height/2, apex at +height/2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 24);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// `height` is the whole length, caps included, at least 2 × radius; `rings`
// per cap.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 8);

struct MeshPart {
    const Mesh* mesh = nullptr;
    Matrix4 transform{1};
};
// One mesh holding every part carried by its transform (mirroring transforms
// keep their triangles facing outward).
std::shared_ptr<Mesh> Combine(std::string name, std::span<const MeshPart> parts);

}  // namespace engine::shapes
