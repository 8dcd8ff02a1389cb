#pragma once
// Soft dark ellipses under what moves. Every enabled mesh renderer on an
// object with a rigid body, or below one, adds its box to that body's; each
// body then gets one shadow the size of its footprint, on the ground straight
// below it (a physics ray that skips the body itself), or on the plane
// RenderSettings::groundHeight when the ray finds nothing. Shadows fade out
// with height. Static scenery casts none: it would cost a shadow per building
// and look no better.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "app/render/InstanceData.h"
#include "app/render/RenderSettings.h"
#include "engine/core/Object.h"
#include "engine/render/Bounds.h"

namespace engine {
class Camera;
class Mesh;
class PhysicsWorld;
class Renderer;
class RenderSystem;
class Rigidbody;
}  // namespace engine

namespace app::render {

class BlobShadows {
public:
    BlobShadows();
    ~BlobShadows();
    BlobShadows(const BlobShadows&) = delete;
    BlobShadows& operator=(const BlobShadows&) = delete;

    // Once per frame. `physics` may be null (no ground rays).
    void Collect(const engine::RenderSystem& system, const engine::PhysicsWorld* physics,
                 const RenderSettings& settings);
    // This frame's shadows on layers the camera draws; valid until the next call.
    std::span<const InstanceData> For(const engine::Camera& camera);
    size_t count() const { return shadows_.size(); }

    // 1 × 1 in its XZ plane, facing up.
    const engine::Mesh& quad() const { return *quad_; }

private:
    struct Caster {
        engine::Ref<engine::Renderer> renderer;  // tells a freed renderer from a new one at its address
        engine::Ref<engine::Rigidbody> body;
        bool hadBody = false;  // so a destroyed body is noticed
        uint64_t transformVersion = ~0ull;
        uint64_t checkedAt = 0;
    };
    struct BodyShadow {
        const engine::Rigidbody* body = nullptr;
        engine::Matrix4 worldToBody{1};
        engine::Bounds box;  // in the body's space, around its casters
        uint64_t lastCollect = 0;
    };
    struct Shadow {
        int layer;
        InstanceData instance;
    };

    const engine::Rigidbody* BodyOf(const engine::Renderer& renderer);
    void AddToBody(const engine::Rigidbody& body, const engine::Renderer& renderer, const engine::Mesh& mesh);
    void Place(const BodyShadow& body, const engine::PhysicsWorld* physics, const RenderSettings& settings);
    void Prune();

    std::shared_ptr<engine::Mesh> quad_;
    uint64_t collectNumber_ = 0;
    std::unordered_map<const engine::Renderer*, Caster> casters_;
    std::unordered_map<const engine::Rigidbody*, BodyShadow> bodies_;
    std::vector<BodyShadow*> activeBodies_;
    std::vector<Shadow> shadows_;
    std::vector<InstanceData> visible_;
};

}  // namespace app::render
