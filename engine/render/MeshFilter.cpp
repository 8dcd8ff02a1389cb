/*
 * Swaps the held mesh and counts every call, even one passing the same mesh.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

PATROL_REFLECT(MeshFilter) {
    type.property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh);
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ++changes_;
}

}  // namespace engine
