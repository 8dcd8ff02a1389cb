/*
 * Finds the rigid bodies that the scene's mesh renderers belong to and lays one dark quad on the
 * ground under each. Collect joins the meshes' boxes in body space through BodyOf and AddToBody,
 * then Place turns each joined box into an instance, with FindGround giving the spot. For filters
 * the result by camera layer, so it must follow the frame's Collect. Two maps keep their entries
 * between frames, and collectNumber_ dates them.
 */
#include "app/render/BlobShadows.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace app::render {

namespace {

// A renderer that has not moved keeps its body for this many frames before it
// is looked up again (a rigid body added later to a still object shows then).
constexpr uint64_t kRecheckFrames = 120;
constexpr uint64_t kPruneInterval = 1024;
// How far below a body's centre its ground may lie.
constexpr float kGroundSearch = 60;
constexpr int kRayAttempts = 4;
constexpr float kLift = 0.02f;  // above the ground, with the polygon offset, against z-fighting

std::shared_ptr<engine::Mesh> MakeShadowQuad() {
    const engine::Vector3 up{0, 1, 0};
    return engine::Mesh::Create("Blob Shadow Quad",
                                {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}},
                                {0, 3, 2, 0, 2, 1}, {up, up, up, up}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

struct Ground {
    engine::Vector3 point;
    engine::Vector3 normal;
};

// Casts down from `from` and takes the first hit that is not `body`, other rigid bodies included.
// With no physics or no such hit it falls back to the flat plane at groundHeight, and gives
// nothing for a point already below that plane.
std::optional<Ground> FindGround(const engine::Vector3& from, const engine::Rigidbody& body,
                                 const engine::PhysicsWorld* physics, const RenderSettings& settings) {
    const engine::Vector3 down{0, -1, 0};
    if (physics) {
        engine::Vector3 origin = from;
        float remaining = kGroundSearch;
        for (int attempt = 0; attempt < kRayAttempts && remaining > 0; ++attempt) {
            const std::optional<engine::RaycastHit> hit = physics->Raycast(origin, down, remaining);
            if (!hit) break;
            if (hit->rigidbody.get() != &body) return Ground{hit->point, hit->normal};
            // The body's own collider: go on from just below it.
            origin = hit->point + down * 0.01f;
            // Keeps the whole search within kGroundSearch: a hit on itself after 0.5 leaves 60 -
            // 0.51 = 59.49 for the next ray.
            remaining -= hit->distance + 0.01f;
        }
    }
    if (from.y < settings.groundHeight) return std::nullopt;
    return Ground{{from.x, settings.groundHeight, from.z}, {0, 1, 0}};
}

// `axis` laid flat on the plane of `normal`.
engine::Vector3 Flatten(const engine::Vector3& axis, const engine::Vector3& normal) {
    // Takes out the part along `normal`, which must have length 1: (1, 1, 0) on level ground
    // becomes (1, 0, 0).
    return axis - normal * glm::dot(axis, normal);
}

}  // namespace

BlobShadows::BlobShadows() : quad_(MakeShadowQuad()) {}
BlobShadows::~BlobShadows() = default;

void BlobShadows::Collect(const engine::RenderSystem& system, const engine::PhysicsWorld* physics,
                          const RenderSettings& settings) {
    ++collectNumber_;
    if (collectNumber_ % kPruneInterval == 0) Prune();
    activeBodies_.clear();
    shadows_.clear();
    if (!settings.blobShadows) return;
    for (const engine::Renderer* renderer : system.renderers()) {
        const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(renderer);
        if (!meshRenderer || !meshRenderer->mesh()) continue;
        if (const engine::Rigidbody* body = BodyOf(*renderer)) AddToBody(*body, *renderer, *meshRenderer->mesh());
    }
    // Placed only after the loop, when no renderer can still enlarge a box.
    for (const BodyShadow* body : activeBodies_) Place(*body, physics, settings);
}

// Climbs the hierarchy for the body only when the cached answer may be out of date. A renderer
// without a body is cached too, with hadBody false. The enabled check is outside the cache, so
// disabling a body takes effect at the next collect.
const engine::Rigidbody* BlobShadows::BodyOf(const engine::Renderer& renderer) {
    Caster& caster = casters_[&renderer];
    const uint64_t version = renderer.transform().version();
    const bool stale = caster.renderer.get() != &renderer || caster.transformVersion != version ||
                       collectNumber_ - caster.checkedAt >= kRecheckFrames || (caster.hadBody && !caster.body.get());
    if (stale) {
        caster.renderer = engine::Ref<engine::Renderer>(const_cast<engine::Renderer*>(&renderer));
        caster.body = renderer.GetComponentInParent<engine::Rigidbody>();
        caster.hadBody = caster.body.get() != nullptr;
        caster.transformVersion = version;
        caster.checkedAt = collectNumber_;
    }
    const engine::Rigidbody* body = caster.body.get();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

void BlobShadows::AddToBody(const engine::Rigidbody& body, const engine::Renderer& renderer, const engine::Mesh& mesh) {
    BodyShadow& shadow = bodies_[&body];
    const bool first = shadow.lastCollect != collectNumber_;
    if (first) {
        shadow.body = &body;
        shadow.worldToBody = glm::inverse(body.transform().localToWorldMatrix());
        shadow.lastCollect = collectNumber_;
        // Elements of an unordered_map stay where they are when it grows, so this pointer holds
        // until Prune erases the entry.
        activeBodies_.push_back(&shadow);
    }
    // Goes from the mesh's space through the world into the body's, where the boxes of several
    // renderers can be joined.
    const engine::Bounds box = mesh.bounds().Transformed(shadow.worldToBody * renderer.localToWorldMatrix());
    if (first)
        shadow.box = box;
    else
        shadow.box.Encapsulate(box);
}

void BlobShadows::Place(const BodyShadow& shadow, const engine::PhysicsWorld* physics, const RenderSettings& settings) {
    const engine::Matrix4& bodyToWorld = shadow.body->transform().localToWorldMatrix();
    const engine::Vector3 centre = bodyToWorld * engine::Vector4(shadow.box.center, 1);
    const std::optional<Ground> ground = FindGround(centre, *shadow.body, physics, settings);
    if (!ground) return;
    // The lowest point of the box above the ground, whatever way the body is turned.
    const engine::Vector3 reach = glm::abs(glm::mat3(bodyToWorld)[0] * shadow.box.extents.x) +
                                  glm::abs(glm::mat3(bodyToWorld)[1] * shadow.box.extents.y) +
                                  glm::abs(glm::mat3(bodyToWorld)[2] * shadow.box.extents.z);
    // Clamped at 0 so a body sunk into the ground gets full strength. Centre 5, reach 2 and ground
    // 0 give 3, which with a shadowFadeHeight of 6 fades to 0.5.
    const float height = std::max(0.0f, centre.y - reach.y - ground->point.y);
    const float fade = 1 - height / settings.shadowFadeHeight;
    if (fade <= 0) return;

    const engine::Vector3 n = glm::normalize(ground->normal);
    engine::Vector3 across = Flatten(glm::mat3(bodyToWorld)[0] * (2 * shadow.box.extents.x), n);
    engine::Vector3 along = Flatten(glm::mat3(bodyToWorld)[2] * (2 * shadow.box.extents.z), n);
    // Tipped 90 degrees about its X axis over level ground, a body has its Z axis upright; that
    // flattens to nothing and would collapse the quad to a line.
    if (glm::length(across) < 1e-4f || glm::length(along) < 1e-4f) {
        // Standing on its side: the footprint is its reach on the ground.
        across = Flatten({2 * reach.x, 0, 0}, n);
        along = Flatten({0, 0, 2 * reach.z}, n);
    }
    // At height 3 this is 1.64, so a body 2 wide gets a quad 3.28 wide.
    const float grow = 1.4f + 0.08f * height;  // a soft rim beyond the body, wider as it rises
    InstanceData instance;
    // The quad is 1 × 1, so the X and Z columns carry the full widths. The Y column is the
    // ground's normal, which tilts the shadow with a slope.
    instance.model = engine::Matrix4(engine::Vector4(across * grow, 0), engine::Vector4(n, 0),
                                     engine::Vector4(along * grow, 0), engine::Vector4(ground->point + n * kLift, 1));
    instance.color = {0, 0, 0, settings.shadowOpacity * fade};
    instance.params = {static_cast<float>(SurfacePattern::Blob), 0, 0, 0};
    shadows_.push_back({shadow.body->gameObject().layer(), instance});
}

std::span<const InstanceData> BlobShadows::For(const engine::Camera& camera) {
    visible_.clear();
    for (const Shadow& shadow : shadows_)
        if (camera.Draws(shadow.layer)) visible_.push_back(shadow.instance);
    return visible_;
}

void BlobShadows::Prune() {
    // At collect 2048 this is 1024. Renderers in use are rechecked at least every 120 collects,
    // well within that age, so they stay.
    const uint64_t oldest = collectNumber_ > kPruneInterval ? collectNumber_ - kPruneInterval : 0;
    std::erase_if(casters_, [&](const auto& entry) {
        return entry.second.renderer.get() == nullptr || entry.second.checkedAt < oldest;
    });
    std::erase_if(bodies_, [&](const auto& entry) { return entry.second.lastCollect < oldest; });
}

}  // namespace app::render
