/*
 * Maps each small mesh to one shared copy per distinct content. Resolve caches the answer by mesh
 * address and asks PooledCopyOf again when the mesh's version changes. The resolutions own the
 * copies, while copiesByContent_ refers to them only weakly, so the pool lets a copy go with the
 * last resolution that uses it.
 */
#include "app/render/GeometryPool.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Mesh.h"

namespace app::render {

namespace {

// FNV-1a over the bytes of every array: equal content, equal hash.
template <class T>
void HashBytes(uint64_t& h, const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    for (size_t i = 0; i < values.size() * sizeof(T); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    // Mixing in the count makes the hash depend on where one array ends and the next begins.
    h = (h ^ values.size()) * 1099511628211ull;
}

uint64_t ContentHash(const engine::Mesh& mesh) {
    uint64_t h = 14695981039346656037ull;
    HashBytes(h, mesh.vertices());
    HashBytes(h, mesh.normals());
    HashBytes(h, mesh.uvs());
    HashBytes(h, mesh.triangles());
    return h;
}

bool SameContent(const engine::Mesh& a, const engine::Mesh& b) {
    return a.vertices() == b.vertices() && a.normals() == b.normals() && a.uvs() == b.uvs() &&
           a.triangles() == b.triangles();
}

}  // namespace

GeometryPool::GeometryPool() = default;
GeometryPool::~GeometryPool() = default;

const engine::Mesh& GeometryPool::Resolve(const engine::Mesh& mesh, uint64_t now) {
    // 4096 vertices are still pooled, 4097 are not; a large mesh gets no entry and is not hashed.
    if (mesh.vertexCount() > kMaxPooledVertices) return mesh;
    Resolution& r = resolutions_[&mesh];
    if (r.owner.expired() || r.version != mesh.version()) {
        // Found before the old copy is let go, which may be the very one.
        std::shared_ptr<const engine::Mesh> copy = PooledCopyOf(mesh);
        r.owner = mesh.weak_from_this();
        r.version = mesh.version();
        r.drawn = std::move(copy);
    }
    r.lastUsed = now;
    return *r.drawn;
}

std::shared_ptr<const engine::Mesh> GeometryPool::PooledCopyOf(const engine::Mesh& mesh) {
    std::vector<std::weak_ptr<const engine::Mesh>>& copies = copiesByContent_[ContentHash(mesh)];
    // The hash only picks the candidates; a full comparison decides, so different meshes that
    // collide keep separate copies.
    for (const auto& weak : copies)
        if (auto copy = weak.lock(); copy && SameContent(*copy, mesh)) return copy;
    std::shared_ptr<const engine::Mesh> copy =
        engine::Mesh::Create(mesh.name() + " (pooled)", mesh.vertices(), mesh.triangles(), mesh.normals(), mesh.uvs());
    std::erase_if(copies, [](const auto& weak) { return weak.expired(); });
    copies.push_back(copy);
    return copy;
}

void GeometryPool::Prune(uint64_t oldest) {
    // Resolutions go first: dropping them is what lets copies expire, and the loop below then
    // removes those and the lists left empty.
    std::erase_if(resolutions_, [&](const auto& entry) { return entry.second.lastUsed < oldest; });
    for (auto it = copiesByContent_.begin(); it != copiesByContent_.end();) {
        std::erase_if(it->second, [](const auto& weak) { return weak.expired(); });
        it = it->second.empty() ? copiesByContent_.erase(it) : std::next(it);
    }
}

// Counts live copies only, since expired entries may wait in the lists until the next Prune.
size_t GeometryPool::pooledCount() const {
    size_t n = 0;
    for (const auto& [hash, copies] : copiesByContent_)
        n += static_cast<size_t>(
            std::count_if(copies.begin(), copies.end(), [](const auto& w) { return !w.expired(); }));
    return n;
}

}  // namespace app::render
