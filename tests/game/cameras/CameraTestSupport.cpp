/*
 * Feeds input into the InputSystem of the world passed in, builds walls, and counts and compares
 * objects and vectors for camera tests, which step the world themselves afterwards.
 */
#include "CameraTestSupport.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"

namespace cameras_test {

void FeedAxis(engine::World& world, std::string_view axis, float value) {
    engine::InputSystem::Of(world).SetAxis(axis, value);
}

void FeedPointer(engine::World& world, engine::Vector2 position, bool down) {
    engine::InputSystem::Of(world).SetPointer(position, down);
}

engine::GameObject& MakeWall(engine::World& world, engine::Vector3 centre, engine::Vector3 size, int layer) {
    engine::GameObject& wall = world.CreateGameObject("Wall");
    wall.SetLayer(layer);
    wall.transform().SetPosition(centre);
    wall.AddComponent<engine::BoxCollider>()->SetSize(size);
    return wall;
}

size_t CountObjectsNamed(const engine::World& world, std::string_view name) {
    size_t count = 0;
    world.ForEachObject([&](engine::GameObject& go) { count += go.name() == name ? 1 : 0; });
    return count;
}

::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance) {
    // The tolerance is inclusive and applies to the straight-line distance, not to each axis. A
    // NaN fails the comparison and so reports a failure.
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance << " of ("
         << expected.x << ", " << expected.y << ", " << expected.z << ")";
    return ::testing::AssertionFailure() << text.str();
}

// Only x and z of the turned forward count, so pitch drops out: +z gives 0 and +x gives 90. A
// forward pointing straight up or down has no heading.
float YawOf(const engine::Quaternion& rotation) {
    const engine::Vector3 forward = rotation * engine::math::kForward;
    return std::atan2(forward.x, forward.z) * engine::math::kRad2Deg;
}

}  // namespace cameras_test
