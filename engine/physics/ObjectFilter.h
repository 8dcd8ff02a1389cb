#pragma once
// Maps simulated objects back to their records, and decides which pairs of
// them may touch: the broadphase filter (owner, trigger and kinematic rules,
// layer matrix) and the per-child layer check inside compound bodies.

#include <memory>

#include "engine/physics/LayerMask.h"

class btCollisionObject;
class btOverlapFilterCallback;

namespace engine::physics_detail {

struct BodyRecord;
struct ColliderRecord;

struct ObjectFilter {
    const BodyRecord* owner = nullptr;  // null: static
    bool trigger = false;
    bool dynamic = false;
    LayerMask layers = 0;
    LayerMask collidesWith = 0;
};

// Objects that are not ours describe as static with no layers.
ObjectFilter Describe(const btCollisionObject& object);
// The collider of a hit on `object`; `childIndex` picks the part of a compound.
const ColliderRecord* ColliderAt(const btCollisionObject& object, int childIndex);

std::unique_ptr<btOverlapFilterCallback> MakePairFilter();
// Bullet's hook for compound children is process-wide; the function it is set
// to holds no state (it reads the layers from the shapes' records).
void InstallChildShapeFilter();

}  // namespace engine::physics_detail
