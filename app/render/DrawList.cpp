/*
 * Turns the renderers a camera sees into batches for instanced drawing, and does the same for the
 * meshes that throw shadows. Build describes each visible renderer as an item, puts opaque ones
 * into groups by mesh and culling, and sorts transparent ones by depth. BuildCasters walks the
 * system's renderer list with its own counter and groups, but shares the look cache and the
 * geometry pool. Groups are reused between builds: a lastBuild other than the current number marks
 * instances left from before. Opaque and caster batches are spans into the groups.
 */
#include "app/render/DrawList.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace app::render {

namespace {

// Groups and looks not used for this many builds are dropped, so meshes and
// materials that came and went do not pile up.
constexpr uint64_t kPruneInterval = 1024;

std::shared_ptr<engine::Mesh> MakeSpriteQuad() {
    const engine::Vector3 back{0, 0, -1};
    return engine::Mesh::Create("Sprite Quad", {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
                                {0, 3, 2, 0, 2, 1}, {back, back, back, back}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// A negative determinant means an odd number of mirrored axes, which reverses the winding: scale
// (-1, 1, 1) gives -1 and so BackMirrored, while (-1, -1, 1) gives 1 and stays Back.
FaceCulling CullingFor(const engine::Matrix4& model) {
    return glm::determinant(glm::mat3(model)) < 0 ? FaceCulling::BackMirrored : FaceCulling::Back;
}

}  // namespace

size_t DrawList::GroupKeyHash::operator()(const GroupKey& k) const {
    return std::hash<const void*>()(k.mesh) ^ (static_cast<size_t>(k.culling) << 1);
}

DrawList::DrawList() : spriteQuad_(MakeSpriteQuad()) {}
DrawList::~DrawList() = default;

void DrawList::Build(const engine::RenderSystem& system, const engine::Camera& camera, float drawDistance,
                     bool byPattern) {
    ++buildNumber_;
    if (buildNumber_ % kPruneInterval == 0) Prune();
    activeGroups_.clear();
    opaqueBatches_.clear();
    transparentItems_.clear();
    objectCount_ = 0;

    const engine::Vector3 eye = camera.transform().position();
    Item item;
    system.ForEachVisible(camera, [&](engine::Renderer& renderer) {
        if (drawDistance < std::numeric_limits<float>::infinity()) {
            const std::optional<engine::Bounds> box = renderer.bounds();
            // Treats the box as a sphere around its centre: with a drawDistance of 100, a centre
            // 105 away and extents 10 long, it is 95 off and stays.
            if (box && glm::length(box->center - eye) - glm::length(box->extents) > drawDistance) return;
        }
        if (!Describe(renderer, item)) return;
        ++objectCount_;
        if (!item.transparent) {
            AddOpaque(item);
            return;
        }
        const float distance = glm::length(renderer.bounds()->center - eye);
        transparentItems_.push_back({item.key, renderer.sortingOrder(), distance,
                                     static_cast<uint32_t>(transparentItems_.size()), item.instance});
    });
    // The batches are made only now because their spans would dangle if a group's vector grew
    // after them.
    for (uint32_t index : activeGroups_) {
        Group& group = groups_[index];
        if (byPattern)
            std::sort(group.instances.begin(), group.instances.end(),
                      [](const InstanceData& a, const InstanceData& b) { return a.params.x < b.params.x; });
        opaqueBatches_.push_back({group.key.mesh, group.key.culling, group.instances});
    }
    SortTransparent();
}

bool DrawList::Describe(const engine::Renderer& renderer, Item& out) {
    const engine::Matrix4& model = renderer.localToWorldMatrix();
    const engine::Material* material = renderer.sharedMaterial().get();
    if (const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(&renderer)) {
        const engine::Mesh* source = meshRenderer->mesh();
        if (!source || source->triangleCount() == 0) return false;
        // The key holds the pooled mesh, so equal small meshes of different objects can fall into
        // one group.
        const engine::Mesh* mesh = &geometry_.Resolve(*source, buildNumber_);
        const SurfaceLook& look = LookFor(material);
        out.key = {mesh, CullingFor(model)};
        out.instance.model = model;
        ApplyLook(look, out.instance);
        if (look.pattern != SurfacePattern::Plain) {
            const engine::Vector3 scale{glm::length(engine::Vector3(model[0])), glm::length(engine::Vector3(model[1])),
                                        glm::length(engine::Vector3(model[2]))};
            out.instance.params.w = PatternSizeHint(look.pattern, source->bounds(), scale);
        }
        out.transparent = look.transparent;
        return true;
    }
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer)) {
        // A copy, since the tint belongs to this sprite and must not reach the cached look of its
        // material.
        SurfaceLook look = LookFor(material);
        const engine::Color tint = sprite->color();
        look.color = {look.color.r * tint.r, look.color.g * tint.g, look.color.b * tint.b, look.color.a * tint.a};
        // Checked after the tint: an opaque material at alpha 1 with a tint of 0.5 has to be
        // blended.
        look.transparent = look.transparent || look.color.a < 1;
        if (look.pattern == SurfacePattern::Plain) look.pattern = PatternForSprite(sprite->sprite());
        const engine::Vector2 size = sprite->size();
        // Flipping one axis mirrors the quad and would turn its front away, so neither face is
        // culled.
        out.key = {spriteQuad_.get(), FaceCulling::None};
        out.instance.model = glm::scale(
            model, engine::Vector3(sprite->flipX() ? -size.x : size.x, sprite->flipY() ? -size.y : size.y, 1));
        ApplyLook(look, out.instance);
        out.instance.params.y = 0;  // sprites show their colour as it is
        out.transparent = look.transparent;
        return true;
    }
    return false;
}

// Recomputes a look only when the material is new or its version has changed. A new entry's empty
// weak_ptr counts as expired, so it is filled at once. Each use stamps the entry, and Prune drops
// those left unstamped for long.
const SurfaceLook& DrawList::LookFor(const engine::Material* material) {
    if (!material) return defaultLook_;
    CachedLook& cached = looks_[material];
    if (cached.owner.expired() || cached.version != material->version()) {
        cached.owner = material->weak_from_this();
        cached.version = material->version();
        cached.look = LookOf(*material);
    }
    cached.lastBuild = buildNumber_;
    return cached.look;
}

// Groups are found by index, not by pointer, because groups_ may move its elements when it grows.
// The first item a group gets in a build empties it but keeps its capacity.
void DrawList::AddOpaque(const Item& item) {
    auto [it, added] = groupIndex_.try_emplace(item.key, static_cast<uint32_t>(groups_.size()));
    if (added) groups_.push_back({item.key, {}, 0});
    Group& group = groups_[it->second];
    if (group.lastBuild != buildNumber_) {
        group.lastBuild = buildNumber_;
        group.instances.clear();
        activeGroups_.push_back(it->second);
    }
    group.instances.push_back(item.instance);
}

void DrawList::BuildCasters(const engine::RenderSystem& system, const ShadowView& view) {
    // Counted apart from buildNumber_, so the groups start afresh on each call even when several
    // come between two Builds.
    ++casterBuild_;
    activeCasterGroups_.clear();
    casterBatches_.clear();
    for (const engine::Renderer* renderer : system.renderers()) {
        const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(renderer);
        if (!meshRenderer || !meshRenderer->mesh() || meshRenderer->mesh()->triangleCount() == 0) continue;
        if (LookFor(renderer->sharedMaterial().get()).transparent) continue;
        const std::optional<engine::Bounds> box = renderer->bounds();
        if (!box || !CastsInto(view, box->center, box->extents)) continue;
        AddCaster(geometry_.Resolve(*meshRenderer->mesh(), buildNumber_), renderer->localToWorldMatrix());
    }
    for (uint32_t index : activeCasterGroups_) {
        const Group& group = casterGroups_[index];
        casterBatches_.push_back({group.key.mesh, FaceCulling::None, group.instances});
    }
}

// Keyed by mesh alone: mirrored and unmirrored casters share a group, as neither is culled. Looks
// play no part, so only the matrix is set.
void DrawList::AddCaster(const engine::Mesh& mesh, const engine::Matrix4& model) {
    auto [it, added] = casterIndex_.try_emplace(&mesh, static_cast<uint32_t>(casterGroups_.size()));
    if (added) casterGroups_.push_back({{&mesh, FaceCulling::None}, {}, 0});
    Group& group = casterGroups_[it->second];
    if (group.lastBuild != casterBuild_) {
        group.lastBuild = casterBuild_;
        group.instances.clear();
        activeCasterGroups_.push_back(it->second);
    }
    InstanceData instance;
    instance.model = model;
    group.instances.push_back(instance);
}

void DrawList::SortTransparent() {
    std::sort(transparentItems_.begin(), transparentItems_.end(),
              [](const TransparentItem& a, const TransparentItem& b) {
                  // Orders 0, 0 and 1 at distances 5, 9 and 20 draw as 9, 5, 20: the sorting order
                  // outranks distance.
                  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                  if (a.distance != b.distance) return a.distance > b.distance;
                  return a.sequence < b.sequence;
              });
    transparentInstances_.clear();
    transparentBatches_.clear();
    // Filled to the end before the spans are taken, as growth would move the storage under them.
    for (const TransparentItem& item : transparentItems_) transparentInstances_.push_back(item.instance);
    // Runs of one mesh draw as one instanced call: instances are drawn in order.
    size_t start = 0;
    // Goes one past the last index to close the final run. Meshes A, A, B, A give runs of 2, 1 and
    // 1; the last A stays apart so nothing is drawn out of order.
    for (size_t i = 1; i <= transparentItems_.size(); ++i) {
        if (i < transparentItems_.size() && transparentItems_[i].key == transparentItems_[start].key) continue;
        const GroupKey& key = transparentItems_[start].key;
        transparentBatches_.push_back(
            {key.mesh, key.culling, std::span<const InstanceData>(transparentInstances_).subspan(start, i - start)});
        start = i;
    }
}

void DrawList::Prune() {
    // Groups, looks and pool entries are all stamped with buildNumber_, so one age serves them:
    // 1024 at build 2048, and 0 at the first prune, which drops nothing by age.
    const uint64_t oldest = buildNumber_ > kPruneInterval ? buildNumber_ - kPruneInterval : 0;
    std::erase_if(groups_, [&](const Group& g) { return g.lastBuild < oldest; });
    // Erasing shifts the groups behind a dropped one, so stored indices may be off and the whole
    // map is rebuilt from the new positions.
    groupIndex_.clear();
    for (size_t i = 0; i < groups_.size(); ++i) groupIndex_.emplace(groups_[i].key, static_cast<uint32_t>(i));
    std::erase_if(looks_, [&](const auto& entry) { return entry.second.lastBuild < oldest; });
    // Caster groups unused as long go too, before the pool forgets their meshes.
    const uint64_t oldestCaster = casterBuild_ > kPruneInterval ? casterBuild_ - kPruneInterval : 0;
    std::erase_if(casterGroups_, [&](const Group& g) { return g.lastBuild < oldestCaster; });
    casterIndex_.clear();
    for (size_t i = 0; i < casterGroups_.size(); ++i)
        casterIndex_.emplace(casterGroups_[i].key.mesh, static_cast<uint32_t>(i));
    geometry_.Prune(oldest);
}

}  // namespace app::render
