/*
 * Checks the arithmetic that turns anchors, pivot, position and size into screen rectangles, and
 * the canvas scale applied to it. The rect cases set a screen size, build a widget on the canvas
 * or in a panel, and read its rect back. Layout values are in reference pixels, for a 1280 by 720
 * screen, while expected rects are in screen pixels, measured from the lower left corner with y
 * growing upwards. The scale cases ask the canvas for the factor alone. The last tests cover
 * parents without a rect, the offset setters and refused screen sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "UiFixture.h"

namespace ui_test {
namespace {

using engine::ScreenRect;
using engine::Vector2;

// Size is the parent's extent between the anchors plus sizeDelta; the pivot point of the widget
// then sits at the anchors' reference point plus anchoredPosition.
struct Layout {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    void ApplyTo(engine::RectTransform& rt) const {
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetAnchoredPosition(anchoredPosition);
        rt.SetSizeDelta(sizeDelta);
    }
};

// Stretched to the parent, inset by left, bottom, right, top.
Layout Stretch(float left, float bottom, float right, float top) {
    // With a centred pivot the position is half the difference of opposite insets. Stretch(10, 20,
    // 30, 40) gives position (-10, -10) and size delta (-40, -60): on 1280 by 720 that is 1240 by
    // 660 around (630, 350), so the lower left corner is at (10, 20).
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-(left + right), -(bottom + top)}};
}

const float kRoot3 = std::sqrt(3.0f);  // 2560×1080: sqrt(2 × 1.5) with match 0.5

struct LayoutCase {
    const char* label;
    Vector2 screen;
    // Empty means the widget hangs directly on the canvas.
    std::optional<Layout> parent;
    Layout layout;
    ScreenRect expected;
};

class LayoutTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, AnchorsOffsetsAndPivotGiveTheRect) {
    const LayoutCase& c = GetParam();
    // Replaces the fixture's screen size, so the canvas scale differs between cases: 1920 by 1080
    // gives 1.5.
    engine::UiSystem::Of(tw.world()).SetScreenSize(c.screen);
    engine::Transform* parent = &canvas.transform();
    if (c.parent) {
        engine::RectTransform& panel = engine::CreateUiObject(tw.world(), "Panel", parent);
        c.parent->ApplyTo(panel);
        // From here the widget goes into the panel, and its anchors are fractions of the panel
        // instead of the canvas.
        parent = &panel.transform();
    }
    engine::RectTransform& rt = engine::CreateUiObject(tw.world(), "Widget", parent);
    c.layout.ApplyTo(rt);

    const ScreenRect r = rt.rect();
    // A tolerance is needed because the wide-screen case multiplies by a rounded square root.
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

const Layout kCentred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}};
// The pivot is the widget's own top right corner, 20 in from the screen's: (1260, 700) less 200 by
// 80 gives (1060, 620).
const Layout kTopRight{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 80}};
const Layout kBottomLeft{{0, 0}, {0, 0}, {0, 0}, {50, 40}, {120, 60}};
// The pivot is the top left corner, placed at the centre (640, 360), so the rect starts 50 lower,
// at y 310.
const Layout kPivotTopLeft{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}};
// Stretched across the width less 100, so 1180 wide and starting at x 50, with its bottom edge 10
// above the screen's.
const Layout kBottomBar{{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-100, 40}};
const Layout kPanel{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}};
// Zero size delta: the size comes from the anchors alone, half the panel's 400 by its full 200.
const Layout kLeftHalf{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

INSTANTIATE_TEST_SUITE_P(
    Rects, LayoutTest,
    ::testing::Values(LayoutCase{"Centred", {1280, 720}, {}, kCentred, {590, 310, 100, 100}},
                      LayoutCase{"CentredScaled", {1920, 1080}, {}, kCentred, {885, 465, 150, 150}},
                      LayoutCase{"Stretch", {1280, 720}, {}, Stretch(10, 20, 30, 40), {10, 20, 1240, 660}},
                      // Insets are reference pixels: they grow with the scale.
                      LayoutCase{"StretchScaled", {1920, 1080}, {}, Stretch(10, 20, 30, 40), {15, 30, 1860, 990}},
                      LayoutCase{"TopRightCorner", {1280, 720}, {}, kTopRight, {1060, 620, 200, 80}},
                      LayoutCase{"TopRightCornerScaled", {1920, 1080}, {}, kTopRight, {1590, 930, 300, 120}},
                      LayoutCase{"BottomLeftCorner", {1280, 720}, {}, kBottomLeft, {50, 40, 120, 60}},
                      LayoutCase{"BottomLeftCornerWide",
                                 {2560, 1080},
                                 {},
                                 kBottomLeft,
                                 {50 * kRoot3, 40 * kRoot3, 120 * kRoot3, 60 * kRoot3}},
                      LayoutCase{"PivotTopLeftHangsDownRight", {1280, 720}, {}, kPivotTopLeft, {640, 310, 100, 50}},
                      LayoutCase{"BottomBarStretchedWide", {1280, 720}, {}, kBottomBar, {50, 10, 1180, 40}},
                      LayoutCase{"InsideAPanel", {1280, 720}, kPanel, kLeftHalf, {440, 260, 200, 200}},
                      LayoutCase{"InsideAPanelScaled", {1920, 1080}, kPanel, kLeftHalf, {660, 390, 300, 300}}),
    [](const auto& info) { return std::string(info.param.label); });

struct ScaleCase {
    const char* label;
    engine::CanvasScaleMode mode;
    float match;
    Vector2 screen;
    float expected;
};

class CanvasScaleTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScaleFollowsTheRule) {
    const ScaleCase& c = GetParam();
    canvas.SetScaleMode(c.mode);
    canvas.SetMatchWidthOrHeight(c.match);
    // Set in every case, though just the constant mode may use it: ReferenceSize still expects 1.
    canvas.SetScaleFactor(2);
    EXPECT_NEAR(canvas.ScaleFor(c.screen), c.expected, 1e-4f);
}

// 2560 by 1080 is 2 times the reference width and 1.5 times its height. Match 0 takes the width's
// ratio, match 1 the height's, and 0.5 their geometric mean, about 1.732.
INSTANTIATE_TEST_SUITE_P(
    Rules, CanvasScaleTest,
    ::testing::Values(
        ScaleCase{"ReferenceSize", engine::CanvasScaleMode::ScaleWithScreenSize, 0.5f, {1280, 720}, 1},
        ScaleCase{"WideMatchBoth", engine::CanvasScaleMode::ScaleWithScreenSize, 0.5f, {2560, 1080}, kRoot3},
        ScaleCase{"WideMatchWidth", engine::CanvasScaleMode::ScaleWithScreenSize, 0, {2560, 1080}, 2},
        ScaleCase{"WideMatchHeight", engine::CanvasScaleMode::ScaleWithScreenSize, 1, {2560, 1080}, 1.5f},
        ScaleCase{"SmallPhone", engine::CanvasScaleMode::ScaleWithScreenSize, 0.5f, {640, 360}, 0.5f},
        ScaleCase{"ConstantIgnoresScreen", engine::CanvasScaleMode::ConstantPixelSize, 0.5f, {2560, 1080}, 2}),
    [](const auto& info) { return std::string(info.param.label); });

// The plain group between panel and child has no rect of its own, so the stretched child fills the
// panel: centre (300, 200) and size 200 by 100 give the corner (200, 150). The canvas must be
// found through the group as well.
TEST_F(UiFixture, AnObjectWithoutRectTransformPassesItsParentsRectThrough) {
    engine::RectTransform& panel = Place("Panel", {{300, 200}, {200, 100}});
    engine::GameObject& plain = tw->CreateGameObject("Group", &panel.transform());
    engine::RectTransform& child = engine::CreateUiObject(tw.world(), "Fill", &plain.transform());
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({0, 0});
    EXPECT_EQ(child.rect(), (ScreenRect{200, 150, 200, 100}));
    EXPECT_EQ(child.canvas(), &canvas);
}

TEST_F(UiFixture, OffsetSettersKeepTheOppositeCorner) {
    engine::RectTransform& rt = Place("Bar", {{640, 360}, {200, 100}});
    // An off-centre pivot makes the test stricter: keeping the far corner fixed then takes uneven
    // changes of position and size. It is set before the corner is read.
    rt.SetPivot({0.25f, 0.75f});
    const Vector2 max = rt.offsetMax();
    rt.SetOffsetMin(rt.offsetMin() - Vector2(30, 10));
    EXPECT_EQ(rt.offsetMax(), max);
    // Moving the lower corner out by (30, 10) adds just that to the size: 200 + 30 and 100 + 10.
    EXPECT_EQ(rt.sizeDelta(), Vector2(230, 110));
    const Vector2 min = rt.offsetMin();
    rt.SetOffsetMax(max + Vector2(5, 5));
    EXPECT_EQ(rt.offsetMin(), min);
    EXPECT_EQ(rt.sizeDelta(), Vector2(235, 115));
}

TEST_F(UiFixture, BadScreenSizeIsRefusedWithAnError) {
    engine::UiSystem& ui = engine::UiSystem::Of(tw.world());
    ui.SetScreenSize({0, 720});
    // NaN compares false with everything, so a check for "zero or less" would let it pass; it has
    // to be refused explicitly.
    ui.SetScreenSize({1280, std::nanf("")});
    // Neither call may change the size, not even the half of it that was valid.
    EXPECT_EQ(ui.screenSize(), Vector2(1280, 720));
    EXPECT_EQ(tw.LogTexts(), (std::vector<std::string>{"UI screen size must be positive, got 0x720",
                                                       "UI screen size must be positive, got 1280xnan"}));
}

}  // namespace
}  // namespace ui_test
