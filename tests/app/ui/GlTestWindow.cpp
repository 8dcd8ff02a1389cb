/*
 * Opens a hidden GL window and wraps it as a pixel image. A test calls Clear, draws, and then
 * calls Read before it queries pixels.
 */
#include "GlTestWindow.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <utility>

namespace ui_test {

std::unique_ptr<GlTestWindow> GlTestWindow::Open(int width, int height, std::string& whyNot) {
#if defined(__SANITIZE_ADDRESS__)
    // llvmpipe's JIT trips AddressSanitizer (SanitizedGl.cpp); Mesa's plain
    // software rasteriser draws the same pictures.
    setenv("GALLIUM_DRIVER", "softpipe", 0);
#endif
    auto window = testing_support::HiddenGlWindow::Open(width, height, whyNot);
    if (!window) return nullptr;
    return std::unique_ptr<GlTestWindow>(new GlTestWindow(std::move(window)));
}

// The base is initialised before the member, so the width and height are read while the window
// pointer is still held, and only then is it moved into window_.
GlTestWindow::GlTestWindow(std::unique_ptr<testing_support::HiddenGlWindow> window)
    : PixelImage(window->width(), window->height()), window_(std::move(window)) {}

void GlTestWindow::Clear() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width(), height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlTestWindow::Read() {
    ReadFrom(0, GL_BACK);
}

}  // namespace ui_test
