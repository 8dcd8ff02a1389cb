/*
 * Builds props from kit parts round one root object each, which carries the collider. Callers pass
 * a point on the ground; the root is lifted by half its height to stand there, and child parts are
 * placed relative to that raised centre. StreetLamp and TrafficCone also give the root a tag and a
 * kinematic Rigidbody.
 */
#include "content/maps/MapProps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace content::maps {

using engine::Color;
using engine::Vector3;

void Tree(MapKit& kit, const Vector3& base, float size, engine::Transform& parent) {
    auto bark = kit.Surface("bark", {0.42f, 0.30f, 0.20f, 1});
    auto leaves = kit.Surface("tree_leaves", {0.24f, 0.50f, 0.22f, 1});
    engine::GameObject& tree =
        kit.Wall("Tree", {base + Vector3{0, 1.5f * size, 0}, {}, {0.5f * size, 3 * size, 0.5f * size}}, &parent);
    kit.Visual("Trunk", kit.cylinder(), bark, {{0, 0, 0}, {}, {0.45f * size, 3 * size, 0.45f * size}},
               &tree.transform());
    // At size 1 the crown spans 2.5 to 5.7 m above the ground and hides the trunk's top at 3 m.
    kit.Visual("Crown", kit.sphere(), leaves, {{0, 2.6f * size, 0}, {}, {3.6f * size, 3.2f * size, 3.6f * size}},
               &tree.transform());
}

void Pine(MapKit& kit, const Vector3& base, float size, bool snowy, engine::Transform& parent) {
    auto bark = kit.Surface("bark", {0.36f, 0.26f, 0.18f, 1});
    auto needles = snowy ? kit.Surface("tree_leaves", {0.62f, 0.72f, 0.68f, 1})
                         : kit.Surface("tree_leaves", {0.12f, 0.34f, 0.20f, 1});
    engine::GameObject& pine =
        kit.Wall("Pine", {base + Vector3{0, 1.2f * size, 0}, {}, {0.5f * size, 2.4f * size, 0.5f * size}}, &parent);
    kit.Visual("Trunk", kit.cylinder(), bark, {{0, 0, 0}, {}, {0.4f * size, 2.4f * size, 0.4f * size}},
               &pine.transform());
    kit.Visual("Branches", kit.cone(), needles, {{0, 2.4f * size, 0}, {}, {3.4f * size, 4.2f * size, 3.4f * size}},
               &pine.transform());
    // The two cones overlap so that no gap shows: at size 1 the branches span 1.5 to 5.7 m above
    // the ground, the top 4.3 to 7.3 m.
    kit.Visual("Top", kit.cone(), needles, {{0, 4.6f * size, 0}, {}, {2.2f * size, 3.0f * size, 2.2f * size}},
               &pine.transform());
}

void StreetLamp(MapKit& kit, const Vector3& base, float yaw, engine::Transform& parent) {
    auto post = kit.Surface("lamp_post", {0.22f, 0.23f, 0.26f, 1});
    auto light = kit.Surface("lamp_post", {1.0f, 0.92f, 0.70f, 1}, true);
    // The yaw sits on the root, so the arm and light, built along its local +z, turn with it: 0
    // reaches toward +z, 180 toward -z.
    engine::GameObject& lamp = kit.Wall("Lamp", {base + Vector3{0, 3.5f, 0}, {0, yaw, 0}, {0.3f, 7, 0.3f}}, &parent);
    kit.Visual("Post", kit.cylinder(), post, {{0, 0, 0}, {}, {0.22f, 7, 0.22f}}, &lamp.transform());
    kit.Visual("Arm", kit.box(), post, {{0, 3.4f, 0.9f}, {}, {0.14f, 0.14f, 1.9f}}, &lamp.transform());
    kit.Visual("Light", kit.box(), light, {{0, 3.28f, 1.7f}, {}, {0.5f, 0.16f, 0.8f}}, &lamp.transform());
    lamp.SetTag(MapKit::kKnockOverTag);
    auto* body = lamp.AddComponent<engine::Rigidbody>();
    body->SetMass(120);
    // Kinematic keeps the post upright until something clears the flag; the mass matters from then
    // on.
    body->SetIsKinematic(true);
}

void TrafficCone(MapKit& kit, const Vector3& base, engine::Transform& parent) {
    auto orange = kit.Surface("cone", {1.0f, 0.45f, 0.08f, 1});
    engine::GameObject& cone =
        kit.Visual("Cone", kit.cone(), orange, {base + Vector3{0, 0.36f, 0}, {}, {0.5f, 0.72f, 0.5f}}, &parent);
    // The size is in the cone's own scaled units: 0.7 of the 0.5 m base is 0.35 m, and 1 is the
    // full 0.72 m height.
    cone.AddComponent<engine::BoxCollider>()->SetSize({0.7f, 1, 0.7f});
    cone.SetTag(MapKit::kKnockOverTag);
    auto* body = cone.AddComponent<engine::Rigidbody>();
    body->SetMass(4);
    body->SetDrag(0.5f);
    body->SetIsKinematic(true);
}

}  // namespace content::maps
