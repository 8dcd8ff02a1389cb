#pragma once
// Small helpers of the camera tests: input feeding, blocking walls, and
// vector comparisons.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace cameras_test {

void FeedAxis(engine::World& world, std::string_view axis, float value);
void FeedPointer(engine::World& world, engine::Vector2 position, bool down);

// A static box of `size` centred at `centre` on `layer`; returns its object.
engine::GameObject& MakeWall(engine::World& world, engine::Vector3 centre, engine::Vector3 size, int layer);

size_t CountObjectsNamed(const engine::World& world, std::string_view name);

::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                float tolerance = 1e-3f);

// Heading of a rotation about the vertical axis, in (-180, 180].
float YawOf(const engine::Quaternion& rotation);

}  // namespace cameras_test
