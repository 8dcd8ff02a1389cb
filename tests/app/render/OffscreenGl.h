#pragma once
// A hidden GL window with a framebuffer of its own to draw into and read back,
// for the renderer's drawing tests.

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "support/gl/HiddenGlWindow.h"
#include "support/gl/PixelImage.h"

namespace render_test {

using testing_support::Rgb;

// The pixel queries look at what `Read` took last.
class OffscreenGl : public testing_support::PixelImage {
public:
    // Null, with the reason in `whyNot`, when no context can be made here.
    static std::unique_ptr<OffscreenGl> Create(int width, int height, std::string& whyNot);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    void Bind() const;
    // Reads what was drawn: x from the left, y from the bottom, channels in 0..1.
    void Read();

private:
    explicit OffscreenGl(std::unique_ptr<testing_support::HiddenGlWindow> window);

    std::unique_ptr<testing_support::HiddenGlWindow> window_;  // its context outlives the buffers below
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace render_test
