/*
 * Checks that constructing the scene renderer while no OpenGL context is current throws a
 * std::runtime_error that names the cause.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/render/GlSceneRenderer.h"

namespace render_test {
namespace {

TEST(HeadlessRenderer, IsNotMadeWithoutAGlContext) {
    // A context left current by another test would make the check below meaningless.
    ASSERT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    try {
        app::render::GlSceneRenderer renderer;
        FAIL() << "made without a context";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no OpenGL context is current"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace render_test
