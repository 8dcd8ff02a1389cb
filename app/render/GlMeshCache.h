#pragma once
// GPU copies of meshes. A mesh is uploaded the first time it is drawn and
// again only when its version changes; a freed mesh is told apart from a new
// one at the same address by a weak handle, and its buffers are freed by the
// next sweep. Each mesh's vertex array also reads the per-instance
// attributes from the instance stream.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Mesh;
}

namespace app::render {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    uint64_t version = 0;
    std::weak_ptr<const engine::Mesh> owner;
    uint64_t lastUsedFrame = 0;
};

class GlMeshCache {
public:
    // `instanceBuffer` is bound as the source of the instance attributes.
    explicit GlMeshCache(GLuint instanceBuffer);
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const GpuMesh& Get(const engine::Mesh& mesh, uint64_t frame);
    // Frees the buffers of meshes that are gone or unused since `unusedSince`.
    void Sweep(uint64_t unusedSince);

    size_t size() const { return meshes_.size(); }
    uint64_t uploads() const { return uploads_; }

private:
    void Create(GpuMesh& gpu);
    void Upload(GpuMesh& gpu, const engine::Mesh& mesh);
    static void Release(GpuMesh& gpu);

    GLuint instanceBuffer_;
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    std::vector<float> staging_;  // interleaved vertices, reused
    uint64_t uploads_ = 0;
};

}  // namespace app::render
