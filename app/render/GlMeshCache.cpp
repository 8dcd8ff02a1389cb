/*
 * Keeps vertex arrays and buffers for meshes, keyed by the mesh's address. Get is the way in: it
 * creates the GL objects for an unknown address, uploads when the stored owner or version no
 * longer matches, and stamps the entry with the frame. Sweep later reads that stamp and the owner
 * to decide what to release.
 */
#include "app/render/GlMeshCache.h"

#include "app/render/GlInstanceStream.h"
#include "app/render/SceneShaders.h"
#include "engine/render/Mesh.h"

namespace app::render {

namespace {

constexpr GLsizei kVertexFloats = 8;  // position, normal, uv

}  // namespace

GlMeshCache::GlMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, gpu] : meshes_) Release(gpu);
}

const GpuMesh& GlMeshCache::Get(const engine::Mesh& mesh, uint64_t frame) {
    // References into an unordered_map survive rehashing, so the returned entry stays valid until
    // Sweep erases it.
    GpuMesh& gpu = meshes_[&mesh];
    if (gpu.vertexArray == 0) Create(gpu);
    // A new entry's empty weak handle counts as expired, so the first Get uploads too. The mesh
    // must be held by a shared_ptr; otherwise weak_from_this stays empty and each call uploads
    // again.
    if (gpu.owner.expired() || gpu.version != mesh.version()) {
        gpu.owner = mesh.weak_from_this();
        Upload(gpu, mesh);
    }
    gpu.lastUsedFrame = frame;
    return gpu;
}

void GlMeshCache::Create(GpuMesh& gpu) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    const GLsizei stride = kVertexFloats * sizeof(float);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, shaders::BufferOffset(0));
    glEnableVertexAttribArray(shaders::kNormal);
    glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, shaders::BufferOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(shaders::kUv);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride, shaders::BufferOffset(6 * sizeof(float)));
    // Rebinds GL_ARRAY_BUFFER to the instance buffer, so the mesh's own attributes have to be set
    // before it.
    GlInstanceStream::SetUpAttributes(instanceBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);  // kept by the vertex array
    glBindVertexArray(0);
}

// Normals and uvs need at least as many entries as positions. Vertex 2, for example, starts at
// float 16 of the staging array.
void GlMeshCache::Upload(GpuMesh& gpu, const engine::Mesh& mesh) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uvs();
    staging_.resize(positions.size() * kVertexFloats);
    for (size_t i = 0; i < positions.size(); ++i) {
        float* v = &staging_[i * kVertexFloats];
        v[0] = positions[i].x, v[1] = positions[i].y, v[2] = positions[i].z;
        v[3] = normals[i].x, v[4] = normals[i].y, v[5] = normals[i].z;
        v[6] = uvs[i].x, v[7] = uvs[i].y;
    }
    // The index upload below goes to the element buffer held by the bound vertex array, so this
    // mesh's array must be bound first.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)), staging_.data(),
                 GL_STATIC_DRAW);
    const auto& indices = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    gpu.version = mesh.version();
    ++uploads_;
}

void GlMeshCache::Sweep(uint64_t unusedSince) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        GpuMesh& gpu = it->second;
        // With unusedSince at 600, a live mesh last used in frame 600 stays and one from 599 goes.
        if (!gpu.owner.expired() && gpu.lastUsedFrame >= unusedSince) {
            ++it;
            continue;
        }
        Release(gpu);
        it = meshes_.erase(it);
    }
}

void GlMeshCache::Release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

}  // namespace app::render
