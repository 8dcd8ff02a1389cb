/*
 * Checks that a box moved by a matrix still encloses its corners and that a box can grow to take
 * in points and other boxes. The boxes are written as centre and half size, while growth is
 * checked through the min and max corners.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Bounds.h"
#include "support/VectorExpect.h"

namespace render_test {
namespace {

using engine::Bounds;
using engine::Matrix4;
using engine::Vector3;
namespace math = engine::math;

using testing_support::ExpectNear;

TEST(Bounds, TransformedBoxEnclosesTheCarriedCorners) {
    const Bounds box{{1, 0, 0}, {1, 2, 3}};
    const float d = std::sqrt(0.5f);
    struct Case {
        const char* what;
        Matrix4 m;
        Bounds expected;
    };
    // Turning mixes half sizes by absolute value: an eighth turn gives d * 1 + d * 3 = 4d on both
    // X and Z, and the Y half size stays 2.
    const Case cases[] = {
        {"moved", glm::translate(Matrix4(1), Vector3(0, 5, 0)), {{1, 5, 0}, {1, 2, 3}}},
        {"quarter turn about Y", glm::mat4_cast(math::Euler(0, 90, 0)), {{0, 0, -1}, {3, 2, 1}}},
        {"eighth turn about Y", glm::mat4_cast(math::Euler(0, 45, 0)), {{d, 0, -d}, {4 * d, 2, 4 * d}}},
        {"mirrored and scaled", glm::scale(Matrix4(1), Vector3(-2, 1, 0.5f)), {{-2, 0, 0}, {2, 2, 1.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bounds out = box.Transformed(c.m);
        ExpectNear(out.center, c.expected.center);
        ExpectNear(out.extents, c.expected.extents);
        // Every corner carried by the matrix lies inside.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vector3 p = Vector3(c.m * engine::Vector4(box.center + sign * box.extents, 1));
            // The carried corners can lie exactly on the faces of the result, so the box is padded
            // by 1e-4 to absorb rounding.
            EXPECT_TRUE(Bounds({out.center, out.extents + Vector3(1e-4f)}).Contains(p)) << corner;
        }
    }
}

TEST(Bounds, EncapsulateGrowsToTakeInPointsAndBoxes) {
    Bounds b = Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
    b.Encapsulate(Vector3(-1, 2, 0.5f));
    EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
    EXPECT_EQ(b.max(), Vector3(1, 2, 1));
    // This box spans 4 to 6 on Z, which lifts the maximum from 1 to 6 and leaves X and Y at their
    // larger earlier values.
    b.Encapsulate(Bounds{{0, 0, 5}, {1, 1, 1}});
    EXPECT_EQ(b.max(), Vector3(1, 2, 6));
    EXPECT_TRUE(b.Contains({0, 1, 5}));
    EXPECT_FALSE(b.Contains({0, 3, 5}));
}

}  // namespace
}  // namespace render_test
