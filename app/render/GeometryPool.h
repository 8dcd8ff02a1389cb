#pragma once
// Scenes often give every object a mesh of its own made by the same generator
// (a Box() per crate), which would cost a draw call per object. The pool
// draws every small mesh through one private copy per distinct content, so
// equal geometry batches whoever made it. Large meshes (merged scenery) are
// rarely repeated and are drawn as they are.
//
// A copy lives while a mesh that resolved to it was drawn recently; a mesh
// that changes is resolved again.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Mesh;
}

namespace app::render {

class GeometryPool {
public:
    static constexpr size_t kMaxPooledVertices = 4096;

    GeometryPool();
    ~GeometryPool();
    GeometryPool(const GeometryPool&) = delete;
    GeometryPool& operator=(const GeometryPool&) = delete;

    // What to draw for `mesh`: its pooled copy, or the mesh itself when large.
    const engine::Mesh& Resolve(const engine::Mesh& mesh, uint64_t now);
    // Forgets meshes not resolved since `oldest`, and copies no mesh uses.
    void Prune(uint64_t oldest);

    size_t pooledCount() const;

private:
    struct Resolution {
        std::weak_ptr<const engine::Mesh> owner;  // tells a freed mesh from a new one at its address
        uint64_t version = 0;
        std::shared_ptr<const engine::Mesh> drawn;  // the pooled copy; null when drawn as itself
        uint64_t lastUsed = 0;
    };
    std::shared_ptr<const engine::Mesh> PooledCopyOf(const engine::Mesh& mesh);

    std::unordered_map<const engine::Mesh*, Resolution> resolutions_;
    std::unordered_map<uint64_t, std::vector<std::weak_ptr<const engine::Mesh>>> copiesByContent_;
};

}  // namespace app::render
