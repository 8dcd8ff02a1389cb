#pragma once
// Drawing tests: every suite named Drawn* needs a display. Without one they
// skip, and RendererUnderXvfb runs them all again in an Xvfb child.

#include <gtest/gtest.h>

#include <memory>

#include "OffscreenGl.h"
#include "app/render/GlSceneRenderer.h"
#include "support/TestWorld.h"

namespace render_test {

// A world drawn by its own renderer into the test's framebuffer.
struct Stage {
    explicit Stage(OffscreenGl& gl);
    // Runs `frames` frames as the window does, then reads the picture.
    void Render(int frames = 1);

    OffscreenGl& gl;
    testing_support::TestWorld tw;
    app::render::GlSceneRenderer renderer;  // after the world, so it leaves the world before it goes
};

class Drawn : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;
    void SetUp() override;
    std::unique_ptr<OffscreenGl> gl;
};

// Channel tests for pure colours.
bool IsRed(const Rgb& c);
bool IsGreen(const Rgb& c);
bool IsBlue(const Rgb& c);
bool IsBlack(const Rgb& c);
float Brightness(const Rgb& c);

}  // namespace render_test
