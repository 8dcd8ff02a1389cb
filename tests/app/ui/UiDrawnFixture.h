#pragma once
// The drawing tests' fixture: a test world with a 1280×720 UI, a hidden GL
// window and the UI layer drawing into it. Without a display the tests skip;
// UiUnderXvfb runs them again in a child under a virtual X server. With
// PATROL_UI_SHOTS set to a folder, every drawn frame is saved there as
// <test name>.png, to look at.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GlTestWindow.h"
#include "app/ui/UiLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace ui_test {

class UiDrawn : public ::testing::Test {
public:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override;
    void TearDown() override;

    // A root canvas laid out one reference pixel to one screen pixel.
    engine::Transform& AddCanvas(const std::string& name,
                                 engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay,
                                 int sortingOrder = 0);
    // `rect` in pixels from the parent rect's bottom-left corner.
    engine::RectTransform& AddRect(const std::string& name, engine::Transform& parent, const engine::ScreenRect& rect);
    engine::Image& AddImage(const std::string& name, engine::Transform& parent, const engine::ScreenRect& rect,
                            const engine::Color& color);
    engine::Button& AddButton(const std::string& name, engine::Transform& parent, const engine::ScreenRect& rect,
                              const engine::Color& color);

    // Runs a frame of the world, draws the layer over black and reads the frame back.
    void DrawFrame();

    testing_support::TestWorld tw;
    std::unique_ptr<GlTestWindow> window;
    std::unique_ptr<app::ui::UiLayer> layer;

private:
    int frames_ = 0;
};

// Colour tests on read pixels.
inline bool IsBlack(const Rgb& p) {
    return p.r < 0.02f && p.g < 0.02f && p.b < 0.02f;
}
inline bool IsRed(const Rgb& p) {
    return p.r > 0.8f && p.g < 0.2f && p.b < 0.2f;
}

}  // namespace ui_test
