/*
 * Runs a world against an off-screen GL target and reads the picture back for pixel checks. SetUp
 * makes the target or skips the test, a Stage joins its renderer to its own world, and Render
 * steps that world before the colour helpers judge what was read.
 */
#include "DrawnFixture.h"

#include <cstdlib>

namespace render_test {

Stage::Stage(OffscreenGl& target) : gl(target) {
    renderer.Attach(tw.world());
}

void Stage::Render(int frames) {
    for (int i = 0; i < frames; ++i) {
        gl.Bind();
        // Must precede the step, because the world draws through the renderer while it steps.
        renderer.BeginFrame(gl.width(), gl.height());
        tw.Step();
    }
    glFinish();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        ADD_FAILURE() << "the frame left GL error 0x" << std::hex << error;
    gl.Read();
}

void Drawn::SetUp() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display here: RendererUnderXvfb runs this test under Xvfb";
    std::string whyNot;
    gl = OffscreenGl::Create(kWidth, kHeight, whyNot);
    if (!gl) GTEST_SKIP() << "no OpenGL on display " << display << ": " << whyNot;
}

bool IsRed(const Rgb& c) {
    return c.r > 0.6f && c.g < 0.25f && c.b < 0.25f;
}
bool IsGreen(const Rgb& c) {
    return c.g > 0.6f && c.r < 0.25f && c.b < 0.25f;
}
bool IsBlue(const Rgb& c) {
    return c.b > 0.6f && c.r < 0.25f && c.g < 0.25f;
}
bool IsBlack(const Rgb& c) {
    return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f;
}
float Brightness(const Rgb& c) {
    return (c.r + c.g + c.b) / 3;
}

}  // namespace render_test
