/*
 * Computes the visible part of a filled image as a polygon in the unit square. ComputeFill limits
 * the amount and replaces an origin the method cannot use; straight fills then become a Rect,
 * while radial ones choose a pivot and a start angle and leave the outline to Sector. Angles are
 * in degrees, counter-clockwise from the right with y up, so a clockwise sweep subtracts.
 */
#include "app/ui/FillShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::ui {
namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::Vector2;

constexpr float kFullTurn = 360;

// Tells edge origins from corner ones: Radial90 turns around a corner, the other two radial
// methods start from an edge.
bool IsEdge(FillOrigin o) {
    return o == FillOrigin::Left || o == FillOrigin::Right || o == FillOrigin::Bottom || o == FillOrigin::Top;
}

FillShape Rect(float x0, float y0, float x1, float y1) {
    FillShape shape;
    shape.points[0] = {x0, y0};
    shape.points[1] = {x1, y0};
    shape.points[2] = {x1, y1};
    shape.points[3] = {x0, y1};
    shape.count = 4;
    return shape;
}

// Where a ray from `from` (inside or on the square) leaves the square.
Vector2 Exit(Vector2 from, float degrees) {
    const float rad = degrees * engine::math::kDeg2Rad;
    const Vector2 dir{std::cos(rad), std::sin(rad)};
    float t = std::numeric_limits<float>::max();
    // A direction almost parallel to a side must not be tested against it. From (0, 0) at 90
    // degrees the float cosine is about -4e-8, and the left side would then give t = 0, ending the
    // ray at the pivot instead of at (0, 1).
    constexpr float kTiny = 1e-6f;
    // Each test gives the distance to a side the ray is heading for, and the smallest is the side
    // it meets first.
    if (dir.x > kTiny) t = std::min(t, (1 - from.x) / dir.x);
    if (dir.x < -kTiny) t = std::min(t, -from.x / dir.x);
    if (dir.y > kTiny) t = std::min(t, (1 - from.y) / dir.y);
    if (dir.y < -kTiny) t = std::min(t, -from.y / dir.y);
    const Vector2 p = from + dir * t;
    // Rounding may leave the point a hair outside; the fan must stay within the square.
    return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

// fmod keeps the sign of its argument, so a negative remainder gets a full turn added: -90 becomes
// 270.
float Wrap(float degrees) {
    const float w = std::fmod(degrees, kFullTurn);
    return w < 0 ? w + kFullTurn : w;
}

// A sector of `sweep` degrees around `pivot` from `start`, clockwise meaning
// decreasing angles (the square's y is up), clipped to the square.
FillShape Sector(Vector2 pivot, float start, float sweep, bool clockwise) {
    FillShape shape;
    shape.points[0] = pivot;
    shape.points[1] = Exit(pivot, start);
    int n = 2;
    // The corners the sweep passes, in the order it passes them.
    std::array<std::pair<float, Vector2>, 4> corners{};
    int found = 0;
    constexpr float kEpsilon = 1e-3f;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = corner - pivot;
        // For Radial90 the pivot is itself a corner; it has no direction and is already the fan's
        // first point.
        if (glm::length(d) < kEpsilon) continue;
        const float angle = std::atan2(d.y, d.x) * engine::math::kRad2Deg;
        const float along = clockwise ? Wrap(start - angle) : Wrap(angle - start);
        // `along` is how far the sweep turns before it meets the corner. Corners at the very start
        // or end are left out because Exit yields those points already. From the centre, clockwise
        // from 180 through 180 degrees, (0, 1) comes at 45 and (1, 1) at 135, while the other two
        // lie beyond the end.
        if (along > kEpsilon && along < sweep - kEpsilon) corners[static_cast<size_t>(found++)] = {along, corner};
    }
    // At most four corners: an insertion sort (std::sort here trips GCC 12's
    // -Warray-bounds at -O3, a false report).
    for (int i = 1; i < found; ++i)
        for (int j = i; j > 0 && corners[static_cast<size_t>(j)].first < corners[static_cast<size_t>(j - 1)].first; --j)
            std::swap(corners[static_cast<size_t>(j)], corners[static_cast<size_t>(j - 1)]);
    for (int i = 0; i < found; ++i) shape.points[static_cast<size_t>(n++)] = corners[static_cast<size_t>(i)].second;
    // At most 2 + 4 + 1 = 7 points, within the array's 8. After a full turn this repeats the first
    // exit and so closes the shape.
    shape.points[static_cast<size_t>(n++)] = Exit(pivot, clockwise ? start - sweep : start + sweep);
    shape.count = n;
    return shape;
}

FillShape Radial90(FillOrigin origin, bool clockwise, float amount) {
    Vector2 pivot{0, 0};
    float middle = 45;  // the diagonal into the square
    switch (origin) {
        case FillOrigin::TopLeft:
            pivot = {0, 1}, middle = 315;
            break;
        case FillOrigin::TopRight:
            pivot = {1, 1}, middle = 225;
            break;
        case FillOrigin::BottomRight:
            pivot = {1, 0}, middle = 135;
            break;
        default:
            break;
    }
    // Begins on one of the corner's two edges, 45 degrees off the diagonal. Clockwise from the
    // bottom left at amount 0.5 starts at 90 and ends at 45: the triangle (0, 0), (0, 1), (1, 1).
    const float start = clockwise ? middle + 45 : middle - 45;
    return Sector(pivot, start, 90 * amount, clockwise);
}

FillShape Radial180(FillOrigin origin, bool clockwise, float amount) {
    Vector2 pivot{0, 0.5f};
    float middle = 0;  // straight into the square
    switch (origin) {
        case FillOrigin::Right:
            pivot = {1, 0.5f}, middle = 180;
            break;
        case FillOrigin::Bottom:
            pivot = {0.5f, 0}, middle = 90;
            break;
        case FillOrigin::Top:
            pivot = {0.5f, 1}, middle = 270;
            break;
        default:
            break;
    }
    // Begins along the edge that holds the pivot. Clockwise from Left at 0.5 runs from 90 to 0 and
    // covers the upper half.
    const float start = clockwise ? middle + 90 : middle - 90;
    return Sector(pivot, start, 180 * amount, clockwise);
}

FillShape Radial360(FillOrigin origin, bool clockwise, float amount) {
    float start = 180;  // toward the Left edge
    switch (origin) {
        case FillOrigin::Right:
            start = 0;
            break;
        case FillOrigin::Bottom:
            start = 270;
            break;
        case FillOrigin::Top:
            start = 90;
            break;
        default:
            break;
    }
    return Sector({0.5f, 0.5f}, start, kFullTurn * amount, clockwise);
}

}  // namespace

FillShape ComputeFill(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    // NaN is replaced first: clamp would pass it on, and the test for an empty fill below would
    // not catch it.
    amount = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            // From the right, 0.25 covers x from 0.75 to 1. Any origin but Right fills from the
            // left.
            return origin == FillOrigin::Right ? Rect(1 - amount, 0, 1, 1) : Rect(0, 0, amount, 1);
        case FillMethod::Vertical:
            return origin == FillOrigin::Top ? Rect(0, 1 - amount, 1, 1) : Rect(0, 0, 1, amount);
        case FillMethod::Radial90:
            return Radial90(IsEdge(origin) ? FillOrigin::BottomLeft : origin, clockwise, amount);
        case FillMethod::Radial180:
            return Radial180(IsEdge(origin) ? origin : FillOrigin::Left, clockwise, amount);
        case FillMethod::Radial360:
            return Radial360(IsEdge(origin) ? origin : FillOrigin::Left, clockwise, amount);
    }
    return {};
}

}  // namespace app::ui
