/*
 * Declares static functions that keep no state of their own: settings and queries act on the world
 * that is current at the time of the call, so a setting made without one is lost.
 */
#pragma once
// Static front of the current world's physics, in the words game code uses.
// Without a current world, queries find nothing.

#include <optional>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
    PATROL_STATIC_CLASS(Physics);

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Pass false for ignore to let the two layers touch again.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The defaults give an unbounded ray against all layers with triggers left out. Mask and
    // triggers come last, so a call that chooses triggers has to spell out distance and mask too.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    static std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Ignore);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Ignore);
    static void SyncTransforms();
};

}  // namespace engine
