/*
 * Checks the polygons that draw a partly filled image, as fans of triangles in a unit square with
 * y upward. One test sweeps the methods, origins and directions through growing amounts and
 * measures area, folding and bounds. The others cover amounts outside the normal range and probe
 * points on either side of the fill's edge. The geometry is worked out here by cross products,
 * apart from the code under test.
 */
#include "app/ui/FillShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ui_test {
namespace {

using app::ui::ComputeFill;
using app::ui::FillShape;
using engine::FillMethod;
using engine::FillOrigin;
using engine::Vector2;

// Twice the signed area of the triangle o, a, b, positive when it turns anticlockwise: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The fan's area, triangle by triangle; each triangle must turn the same way,
// or the fan folds over itself.
float FanArea(const FillShape& shape, bool& folds) {
    float area = 0;
    int sign = 0;
    folds = false;
    // All triangles share point 0. With fewer than three points the loop does not run and the area
    // is 0.
    for (int i = 1; i + 1 < shape.count; ++i) {
        const float twice =
            Cross(shape.points[0], shape.points[static_cast<size_t>(i)], shape.points[static_cast<size_t>(i + 1)]);
        // A triangle this thin has no reliable sign, since rounding alone could flip it and report
        // a false fold.
        if (std::abs(twice) < 1e-7f) continue;
        const int s = twice > 0 ? 1 : -1;
        // `sign` is 0 until the first real triangle, which sets the direction the rest must keep.
        if (sign && s != sign) folds = true;
        sign = s;
        // Absolute values are added, so folded parts cannot cancel each other out.
        area += std::abs(twice) / 2;
    }
    return area;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    // The point is outside only if it lies to the left of one side and to the right of another.
    // That works for both windings, and a point on an edge counts as inside.
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool Covers(const FillShape& shape, Vector2 p) {
    for (int i = 1; i + 1 < shape.count; ++i)
        if (InTriangle(p, shape.points[0], shape.points[static_cast<size_t>(i)],
                       shape.points[static_cast<size_t>(i + 1)]))
            return true;
    return false;
}

constexpr FillMethod kMethods[] = {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90,
                                   FillMethod::Radial180, FillMethod::Radial360};
// The sweep gives every method all eight origins, also those it has no use for, so the fallbacks
// must yield sound shapes too.
constexpr FillOrigin kOrigins[] = {FillOrigin::Left,     FillOrigin::Right,      FillOrigin::Bottom,
                                   FillOrigin::Top,      FillOrigin::BottomLeft, FillOrigin::TopLeft,
                                   FillOrigin::TopRight, FillOrigin::BottomRight};

// Linear fills cover their amount of the square; radial ones sweep their
// amount of the turn, so their area grows with it and is exactly the amount
// where the sweep ends on the square's symmetry line (a half) and at the end.
TEST(FillShape, GrowsWithTheAmountAndStaysAnUnfoldedFanInsideTheSquare) {
    for (FillMethod method : kMethods)
        for (FillOrigin origin : kOrigins)
            for (bool clockwise : {true, false}) {
                const bool linear = method == FillMethod::Horizontal || method == FillMethod::Vertical;
                // Starting from 0 makes the first step prove that even a twentieth shows
                // something.
                float previous = 0;
                for (int step = 1; step <= 20; ++step) {
                    // Divided afresh at each step instead of adding 0.05, so no error builds up
                    // and steps 10 and 20 are exactly 0.5 and 1.
                    const float amount = static_cast<float>(step) / 20;
                    const FillShape shape = ComputeFill(method, origin, clockwise, amount);
                    bool folds = false;
                    const float area = FanArea(shape, folds);
                    const std::string what = "method " + std::to_string(static_cast<int>(method)) + " origin " +
                                             std::to_string(static_cast<int>(origin)) +
                                             (clockwise ? " clockwise" : " anticlockwise") + " amount " +
                                             std::to_string(amount);
                    EXPECT_GT(area, previous) << what;
                    // Elsewhere a radial area can differ from the amount: a quarter of Radial90
                    // turns 22.5 degrees and cuts off a triangle of tan(22.5°) / 2, about 0.207
                    // and not 0.25.
                    if (linear || step == 10 || step == 20) {
                        EXPECT_NEAR(area, amount, 1e-4f) << what;
                    }
                    EXPECT_FALSE(folds) << what;
                    for (int i = 0; i < shape.count; ++i) {
                        const Vector2 p = shape.points[static_cast<size_t>(i)];
                        // No tolerance here: a point even slightly outside the square fails.
                        EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << what;
                    }
                    previous = area;
                }
            }
}

TEST(FillShape, NothingShowsAtZeroOrForANonNumber) {
    // Fewer than three points make no triangle, so nothing is drawn.
    EXPECT_LT(ComputeFill(FillMethod::Radial360, FillOrigin::Top, true, 0).count, 3);
    // A NaN is false in every ordered comparison, so a plain range check can let it through.
    EXPECT_LT(ComputeFill(FillMethod::Horizontal, FillOrigin::Left, true, std::nanf("")).count, 3);
    bool folds = false;
    EXPECT_NEAR(FanArea(ComputeFill(FillMethod::Vertical, FillOrigin::Bottom, true, 7), folds), 1, 1e-5f)
        << "amounts above 1 fill it all";
}

TEST(FillShape, StartsAtItsOriginAndTurnsTheWayItIsTold) {
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        // One point the fill must cover and one it must not, placed on both sides of its edge.
        Vector2 inside, outside;
    };
    // A linear 0.3 from the left ends at x = 0.3, between the probes 0.2 and 0.4; from the top it
    // ends at y = 0.7, between 0.8 and 0.6. A quarter of a full turn fills one quarter of the
    // square. Half of a Radial90 ends on the diagonal, so the probes mirror each other across it,
    // and half of a Radial180 splits the square down the middle.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         true,
         0.3f,
         {0.8f, 0.5f},
         {0.6f, 0.5f}},
        {"vertical from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.3f, {0.5f, 0.8f}, {0.5f, 0.6f}},
        {"vertical, an edge it has no use for: bottom",
         FillMethod::Vertical,
         FillOrigin::Left,
         true,
         0.3f,
         {0.5f, 0.2f},
         {0.5f, 0.4f}},
        // From 6 o'clock: clockwise sweeps toward 9, anticlockwise toward 3.
        {"full turn from the bottom, clockwise",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         true,
         0.25f,
         {0.25f, 0.25f},
         {0.75f, 0.25f}},
        {"full turn from the bottom, anticlockwise",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         false,
         0.25f,
         {0.75f, 0.25f},
         {0.25f, 0.25f}},
        {"full turn from the top, clockwise",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.25f,
         {0.75f, 0.75f},
         {0.25f, 0.75f}},
        {"full turn, a corner it has no use for: left",
         FillMethod::Radial360,
         FillOrigin::TopRight,
         true,
         0.25f,
         {0.25f, 0.75f},
         {0.25f, 0.25f}},
        // Around the bottom-left corner: clockwise from the left edge toward the bottom one.
        {"quarter from the bottom-left, clockwise",
         FillMethod::Radial90,
         FillOrigin::BottomLeft,
         true,
         0.5f,
         {0.2f, 0.8f},
         {0.8f, 0.2f}},
        {"quarter from the bottom-left, anticlockwise",
         FillMethod::Radial90,
         FillOrigin::BottomLeft,
         false,
         0.5f,
         {0.8f, 0.2f},
         {0.2f, 0.8f}},
        {"quarter from the top-right, clockwise",
         FillMethod::Radial90,
         FillOrigin::TopRight,
         true,
         0.5f,
         {0.8f, 0.2f},
         {0.2f, 0.8f}},
        {"quarter, an edge it has no use for: bottom-left",
         FillMethod::Radial90,
         FillOrigin::Top,
         true,
         0.5f,
         {0.2f, 0.8f},
         {0.8f, 0.2f}},
        // Over the bottom edge: clockwise from the left, over the top, to the right.
        {"half turn over the bottom, clockwise",
         FillMethod::Radial180,
         FillOrigin::Bottom,
         true,
         0.5f,
         {0.2f, 0.5f},
         {0.8f, 0.5f}},
        {"half turn over the left edge, clockwise",
         FillMethod::Radial180,
         FillOrigin::Left,
         true,
         0.5f,
         {0.5f, 0.8f},
         {0.5f, 0.2f}},
        {"half turn over the top, clockwise",
         FillMethod::Radial180,
         FillOrigin::Top,
         true,
         0.5f,
         {0.8f, 0.5f},
         {0.2f, 0.5f}},
    };
    for (const Case& c : cases) {
        const FillShape shape = ComputeFill(c.method, c.origin, c.clockwise, c.amount);
        // Covers counts edges as inside, so the probes keep clear of the fill's border, where the
        // answer would hang on rounding.
        EXPECT_TRUE(Covers(shape, c.inside)) << c.what;
        EXPECT_FALSE(Covers(shape, c.outside)) << c.what;
    }
}

}  // namespace
}  // namespace ui_test
