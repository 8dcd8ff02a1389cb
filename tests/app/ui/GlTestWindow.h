#pragma once
// A hidden GL window for the UI layer's drawing tests: draw into its default
// framebuffer, read the back buffer, and look at regions of it in the UI
// model's coordinates (pixels from the bottom-left corner).

#include <memory>
#include <string>

#include "support/gl/HiddenGlWindow.h"
#include "support/gl/PixelImage.h"

namespace ui_test {

using testing_support::Rgb;

// The pixel queries look at what `Read` took last.
class GlTestWindow : public testing_support::PixelImage {
public:
    // Null, with the reason in `whyNot`, when no window or context can be made here.
    static std::unique_ptr<GlTestWindow> Open(int width, int height, std::string& whyNot);

    SDL_Window* sdl() const { return window_->sdl(); }
    void* context() const { return window_->context(); }

    void Clear();  // to black
    void Read();   // the back buffer, as drawn so far

private:
    explicit GlTestWindow(std::unique_ptr<testing_support::HiddenGlWindow> window);

    std::unique_ptr<testing_support::HiddenGlWindow> window_;
};

}  // namespace ui_test
