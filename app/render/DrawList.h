#pragma once
// What one camera draws, made ready for instanced drawing: the opaque
// renderers it sees grouped by (geometry, face culling) whatever their
// materials (equal small meshes count as one geometry, see GeometryPool),
// and the transparent ones back to front (lower sorting order first, then
// farther first), with neighbours of one mesh merged into runs. Pure CPU
// work, so it is tested and measured without a GL context.
//
// Storage persists from build to build: a frame that draws what the last one
// drew allocates nothing.

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "app/render/GeometryPool.h"
#include "app/render/InstanceData.h"
#include "app/render/ShadowFit.h"
#include "app/render/SurfaceLook.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class Renderer;
class RenderSystem;
}  // namespace engine

namespace app::render {

struct DrawBatch {
    const engine::Mesh* mesh = nullptr;
    FaceCulling culling = FaceCulling::Back;
    std::span<const InstanceData> instances;
};

class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Renderers wholly farther than `drawDistance` from the camera are left
    // out; `byPattern` orders each opaque batch by surface pattern.
    void Build(const engine::RenderSystem& system, const engine::Camera& camera,
               float drawDistance = std::numeric_limits<float>::infinity(), bool byPattern = false);
    // The opaque mesh renderers that can throw a shadow into the sun's view,
    // by geometry; valid until the next BuildCasters.
    void BuildCasters(const engine::RenderSystem& system, const ShadowView& view);
    std::span<const DrawBatch> casters() const { return casterBatches_; }

    // Valid until the next Build.
    std::span<const DrawBatch> opaque() const { return opaqueBatches_; }
    std::span<const DrawBatch> transparent() const { return transparentBatches_; }
    size_t objectCount() const { return objectCount_; }

    // The quad sprites are drawn with: 1 × 1 in its XY plane, facing -Z.
    const engine::Mesh& spriteQuad() const { return *spriteQuad_; }

private:
    struct GroupKey {
        const engine::Mesh* mesh;
        FaceCulling culling;
        bool operator==(const GroupKey&) const = default;
    };
    struct GroupKeyHash {
        size_t operator()(const GroupKey& k) const;
    };
    struct Group {
        GroupKey key;
        std::vector<InstanceData> instances;
        uint64_t lastBuild = 0;
    };
    struct TransparentItem {
        GroupKey key;
        int sortingOrder;
        float distance;
        uint32_t sequence;  // keeps equal keys in the order they were seen
        InstanceData instance;
    };
    struct CachedLook {
        std::weak_ptr<const engine::Material> owner;  // tells a freed material from a new one at its address
        uint64_t version = 0;
        uint64_t lastBuild = 0;
        SurfaceLook look;
    };
    struct Item {
        GroupKey key;
        InstanceData instance;
        bool transparent;
    };

    bool Describe(const engine::Renderer& renderer, Item& out);
    const SurfaceLook& LookFor(const engine::Material* material);
    void AddOpaque(const Item& item);
    void AddCaster(const engine::Mesh& mesh, const engine::Matrix4& model);
    void SortTransparent();
    void Prune();

    std::shared_ptr<engine::Mesh> spriteQuad_;
    GeometryPool geometry_;
    uint64_t buildNumber_ = 0;
    std::vector<Group> groups_;
    std::unordered_map<GroupKey, uint32_t, GroupKeyHash> groupIndex_;
    std::vector<uint32_t> activeGroups_;
    std::vector<DrawBatch> opaqueBatches_;
    std::vector<TransparentItem> transparentItems_;
    std::vector<InstanceData> transparentInstances_;
    std::vector<DrawBatch> transparentBatches_;
    // The sun's casters, grouped by geometry alone.
    std::vector<Group> casterGroups_;
    std::unordered_map<const engine::Mesh*, uint32_t> casterIndex_;
    std::vector<uint32_t> activeCasterGroups_;
    std::vector<DrawBatch> casterBatches_;
    uint64_t casterBuild_ = 0;
    std::unordered_map<const engine::Material*, CachedLook> looks_;
    SurfaceLook defaultLook_ = DefaultLook();
    size_t objectCount_ = 0;
};

}  // namespace app::render
