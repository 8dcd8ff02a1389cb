// Images as drawn: fill gauges, canvas-group alpha, and the order of canvases.

#include "UiDrawnFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::FillMethod;
using engine::FillOrigin;
using engine::ScreenRect;

// Each image is filled to one half, so the red share alone can't tell one origin from another. The
// centroid of the red pixels settles which half was drawn.
TEST_F(UiDrawn, HalfFilledImagesCoverTheHalfTheirOriginSays) {
    struct Case {
        // Names the image and also labels the case in failure messages.
        const char* name;
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        // A unit direction with y pointing up; a zero component means that axis isn't checked.
        float towardX, towardY;  // where the filled half lies from the centre
    };
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, FillOrigin::Left, true, -1, 0},
        {"horizontal from the right", FillMethod::Horizontal, FillOrigin::Right, true, 1, 0},
        {"vertical from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0, -1},
        {"vertical from the top", FillMethod::Vertical, FillOrigin::Top, true, 0, 1},
        {"radial from the bottom, clockwise", FillMethod::Radial360, FillOrigin::Bottom, true, -1, 0},
        {"radial from the bottom, anticlockwise", FillMethod::Radial360, FillOrigin::Bottom, false, 1, 0},
        {"half turn over the bottom edge", FillMethod::Radial180, FillOrigin::Bottom, true, -1, 0},
    };
    engine::Transform& canvas = AddCanvas("Canvas");
    std::vector<ScreenRect> rects;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Rects are 150 wide at a pitch of 170, which leaves 20 black pixels between neighbours.
        // The seventh runs from x = 1060 to 1210, still inside the 1280 pixel screen.
        const ScreenRect rect{40 + static_cast<float>(i) * 170, 300, 150, 120};
        engine::Image& image = AddImage(cases[i].name, canvas, rect, Color::Red());
        image.SetType(engine::ImageType::Filled);
        image.SetFillMethod(cases[i].method);
        image.SetFillOrigin(cases[i].origin);
        image.SetFillClockwise(cases[i].clockwise);
        image.SetFillAmount(0.5f);
        rects.push_back(rect);
    }
    DrawFrame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const ScreenRect& rect = rects[i];
        // Half of the rect must be red whatever the method, with 3% allowed for edges.
        EXPECT_NEAR(window->Fraction(rect, IsRed), 0.5f, 0.03f) << c.name;
        const auto [x, y] = window->Centroid(rect, IsRed);
        const engine::Vector2 centre = rect.center();
        // The centroid of a half lies a quarter of the side away from the centre.
        if (c.towardX != 0) {
            // Multiplying by the direction makes the offset positive when the fill is on the
            // expected side. For a width of 150 the ideal offset is 37.5 pixels and the limit is
            // 22.5, so a centred or mirrored fill fails.
            EXPECT_GT((x - centre.x) * c.towardX, rect.width * 0.15f) << c.name;
        }
        if (c.towardY != 0) {
            // The same check upwards or downwards: for a height of 120 the ideal is 30 pixels and
            // the limit 18.
            EXPECT_GT((y - centre.y) * c.towardY, rect.height * 0.15f) << c.name;
        }
    }
}

// The group sits two levels above the image and three above the label, so the alpha has to be
// carried down the hierarchy to pass.
TEST_F(UiDrawn, CanvasGroupAlphaScalesEverythingUnderIt) {
    struct Case {
        float alpha;
        // Full red at alpha a over black leaves a red channel of a, so 0.5 gives 0.5.
        float red;  // drawn over black
    };
    const Case cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}};
    engine::Transform& canvas = AddCanvas("Canvas");
    std::vector<ScreenRect> rects;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Panels start at x = 100, 480 and 860 and are 300 wide, so they don't touch and each can
        // be measured alone.
        const ScreenRect panel{100 + static_cast<float>(i) * 380, 200, 300, 300};
        engine::RectTransform& group = AddRect("Group " + std::to_string(i), canvas, panel);
        group.gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(cases[i].alpha);
        // Nested a level down, with a label on top: the group reaches both.
        engine::Image& image = AddImage("Image", AddRect("Holder", group.transform(), {0, 0, 300, 300}).transform(),
                                        {0, 0, 300, 300}, Color::Red());
        auto* label = AddRect("Label", image.transform(), {0, 0, 300, 60}).gameObject().AddComponent<engine::Text>();
        label->SetText("GROUP");
        label->SetFontSize(40);
        label->SetColor(Color::White());
        rects.push_back(panel);
    }
    DrawFrame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ScreenRect& panel = rects[i];
        // This square starts 100 pixels above the panel's bottom, clear of the label in the lowest
        // 60, so only the image is averaged.
        const Rgb middle = window->Mean({panel.x + 100, panel.y + 100, 100, 100});
        EXPECT_NEAR(middle.r, cases[i].red, 0.03f) << "alpha " << cases[i].alpha;
        if (cases[i].alpha == 0) {
            EXPECT_EQ(window->Fraction(panel, [](const Rgb& p) { return !IsBlack(p); }), 0) << "nothing at alpha 0";
        } else {
            // The image is pure red, so green in this strip can only come from the white label.
            EXPECT_GT(window->Fraction({panel.x, panel.y, 300, 60}, [](const Rgb& p) { return p.g > 0.2f; }), 0.02f)
                << "the label shows at alpha " << cases[i].alpha;
        }
    }
}

// The camera-space canvas gets the higher sorting order, 50 against 0, so sorting by that number
// alone would put it on top and fail the test.
TEST_F(UiDrawn, CameraSpaceCanvasesDrawUnderOverlaysWhateverTheirSortingOrder) {
    auto& camera = tw->Create<engine::Camera>("Camera");
    engine::Transform& overlay = AddCanvas("Overlay", engine::RenderMode::ScreenSpaceOverlay, 0);
    engine::Transform& cameraSpace = AddCanvas("World HUD", engine::RenderMode::ScreenSpaceCamera, 50);
    cameraSpace.gameObject().GetComponent<engine::Canvas>()->worldCamera = &camera;
    AddImage("Red", overlay, {300, 200, 400, 300}, Color::Red());
    AddImage("Green", cameraSpace, {500, 300, 400, 300}, Color::Green());
    DrawFrame();
    // The images overlap from x = 500 to 700 and y = 300 to 500. (600, 400) lies in that area,
    // while (800, 550) is covered by the green image alone.
    EXPECT_TRUE(IsRed(window->At(600, 400))) << "the overlay covers the camera-space canvas where they overlap";
    EXPECT_GT(window->At(800, 550).g, 0.9f) << "the camera-space canvas shows outside the overlap";
}

}  // namespace
}  // namespace ui_test
