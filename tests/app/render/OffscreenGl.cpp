/*
 * Gives the drawing tests a framebuffer of known size inside a hidden window's GL context. Create
 * opens the window first, because every GL call after it needs that context, then attaches a
 * colour and a depth renderbuffer. Bind sends drawing there, and Read fills the PixelImage base
 * that the pixel queries look at.
 */
#include "OffscreenGl.h"

#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// Once SDL's video has started, libdbus holds a buffer for the life of the
// process that no call frees: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace render_test {

std::unique_ptr<OffscreenGl> OffscreenGl::Create(int width, int height, std::string& whyNot) {
    auto window = testing_support::HiddenGlWindow::Open(width, height, whyNot);
    if (!window) return nullptr;
    // The constructor is private, so std::make_unique cannot reach it. From here on an early
    // return also deletes the GL objects made so far.
    std::unique_ptr<OffscreenGl> gl(new OffscreenGl(std::move(window)));
    glGenFramebuffers(1, &gl->framebuffer_);
    glGenRenderbuffers(1, &gl->color_);
    glGenRenderbuffers(1, &gl->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, gl->color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, gl->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl->color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl->depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        whyNot = "the offscreen framebuffer is incomplete";
        return nullptr;
    }
    return gl;
}

// The base is initialised before the members, so the window's size is read before the pointer is
// moved away.
OffscreenGl::OffscreenGl(std::unique_ptr<testing_support::HiddenGlWindow> window)
    : PixelImage(window->width(), window->height()), window_(std::move(window)) {}

OffscreenGl::~OffscreenGl() {
    // Runs before window_ is destroyed, while the context still exists. GL ignores names that are
    // still 0.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void OffscreenGl::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void OffscreenGl::Read() {
    ReadFrom(framebuffer_, GL_COLOR_ATTACHMENT0);
}

}  // namespace render_test
