/*
 * Builds indexed triangle meshes and derives their normals, bounds and enclosed volume. Create
 * validates its input before storing it and fills in what was left empty, so the later loops can
 * follow indices without checking them. Changes after that go through SetVertices and
 * RecalculateNormals, which bump the version.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {

PATROL_REFLECT(Mesh) {
    type.readonly("name", &Mesh::name);
    type.readonly("vertexCount", &Mesh::vertexCount);
    type.readonly("triangleCount", &Mesh::triangleCount);
}

namespace {
void Check(bool ok, const std::string& mesh, const std::string& problem) {
    if (!ok) throw std::invalid_argument("Mesh '" + mesh + "': " + problem);
}
}  // namespace

Mesh::Mesh(Private, std::string name) : name_(std::move(name)) {}

std::shared_ptr<Mesh> Mesh::Create(std::string name, std::vector<Vector3> vertices, std::vector<uint32_t> triangles,
                                   std::vector<Vector3> normals, std::vector<Vector2> uvs) {
    Check(triangles.size() % 3 == 0, name, std::to_string(triangles.size()) + " indices do not make whole triangles");
    for (size_t i = 0; i < triangles.size(); ++i)
        Check(triangles[i] < vertices.size(), name,
              "index " + std::to_string(i) + " is " + std::to_string(triangles[i]) + " but there are only " +
                  std::to_string(vertices.size()) + " vertices");
    Check(normals.empty() || normals.size() == vertices.size(), name,
          std::to_string(normals.size()) + " normals for " + std::to_string(vertices.size()) + " vertices");
    Check(uvs.empty() || uvs.size() == vertices.size(), name,
          std::to_string(uvs.size()) + " uvs for " + std::to_string(vertices.size()) + " vertices");
    // The name is moved only here because the checks above put it in their messages.
    auto mesh = std::make_shared<Mesh>(Private{}, std::move(name));
    mesh->vertices_ = std::move(vertices);
    mesh->triangles_ = std::move(triangles);
    mesh->normals_ = std::move(normals);
    mesh->uvs_ = std::move(uvs);
    if (mesh->uvs_.empty()) mesh->uvs_.assign(mesh->vertices_.size(), Vector2(0));
    // Needs the vertices and triangles already in place. It also bumps the version, so such a mesh
    // starts at 2 rather than 1.
    if (mesh->normals_.empty()) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// The fixed count keeps the stored indices in range and the normals and uvs paired with their
// vertices. Normals keep their old directions until RecalculateNormals is called.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    Check(
        vertices.size() == vertices_.size(), name_,
        "SetVertices needs " + std::to_string(vertices_.size()) + " vertices, got " + std::to_string(vertices.size()));
    vertices_ = std::move(vertices);
    RecalculateBounds();
    ++version_;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3(0));
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Area-weighted, so large faces dominate the shared vertices.
        const Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (Vector3& n : normals_) n = math::Normalized(n);
    ++version_;
}

// Sums a tetrahedron from the origin to each triangle; a · (b x c) is six times its signed volume.
// Corners (1,0,0), (0,1,0), (0,0,1) give 1, hence 1/6. For a closed mesh the origin's position
// cancels out.
float Mesh::SignedVolume() const {
    double volume = 0;
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const Vector3& a = vertices_[triangles_[t]];
        const Vector3& b = vertices_[triangles_[t + 1]];
        const Vector3& c = vertices_[triangles_[t + 2]];
        volume += glm::dot(a, glm::cross(b, c));
    }
    return static_cast<float>(volume / 6);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
