#include "GlTestWindow.h"

#include <SDL.h>

// Private to this file, so it cannot clash with another copy in the program.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace ui_test {

float Rgb::Saturation() const { return std::max({r, g, b}) - std::min({r, g, b}); }

std::unique_ptr<GlTestWindow> GlTestWindow::Open(int width, int height, std::string& whyNot) {
#if defined(__SANITIZE_ADDRESS__)
    // llvmpipe's JIT trips AddressSanitizer (SanitizedGl.cpp); Mesa's plain
    // software rasteriser draws the same pictures.
    setenv("GALLIUM_DRIVER", "softpipe", 0);
#endif
    // Video stays up for the rest of the run: shutting it down unloads the GL
    // driver, whose leftovers a leak check could then no longer place.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("SDL video does not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlTestWindow> gl(new GlTestWindow());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    gl->window_ = SDL_CreateWindow("ui test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!gl->window_) {
        whyNot = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    gl->context_ = SDL_GL_CreateContext(gl->window_);
    if (!gl->context_) {
        whyNot = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    gl->width_ = width;
    gl->height_ = height;
    return gl;
}

GlTestWindow::~GlTestWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void GlTestWindow::Clear() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlTestWindow::Read() {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

Rgb GlTestWindow::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty())
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is not read");
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

Rgb GlTestWindow::Mean(const engine::ScreenRect& rect) const {
    double r = 0, g = 0, b = 0;
    size_t n = 0;
    ForEachIn(rect, [&](int x, int y) {
        const Rgb p = At(x, y);
        r += p.r, g += p.g, b += p.b, ++n;
    });
    if (!n) return {};
    const auto d = static_cast<double>(n);
    return {static_cast<float>(r / d), static_cast<float>(g / d), static_cast<float>(b / d)};
}

void GlTestWindow::SavePng(const std::filesystem::path& file) const {
    // PNG rows go top first; alpha is dropped so the picture is what the screen shows.
    std::vector<uint8_t> rgb(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            for (size_t c = 0; c < 3; ++c)
                rgb[(static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3 +
                    c] = pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4 + c];
    if (!stbi_write_png(file.c_str(), width_, height_, 3, rgb.data(), width_ * 3))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ui_test
