#include "OffscreenGl.h"

#include <SDL.h>

// The implementation stays private to this file, so it cannot clash with the
// window's own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
// Once SDL's video has started, libdbus holds a buffer for the life of the
// process that no call frees: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace render_test {

std::unique_ptr<OffscreenGl> OffscreenGl::Create(int width, int height, std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("SDL video does not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<OffscreenGl> gl(new OffscreenGl());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    gl->window_ = SDL_CreateWindow("render test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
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

OffscreenGl::~OffscreenGl() {
    if (context_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays up for the rest of the process: stopping it unloads
    // the GL driver, whose own allocations would then read as leaks.
}

void OffscreenGl::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void OffscreenGl::Read() {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

Rgb OffscreenGl::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty())
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is not read");
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

void OffscreenGl::SavePng(const std::filesystem::path& file) const {
    // PNG rows go top first; alpha is dropped so the picture is what the screen shows.
    std::vector<uint8_t> rgb(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3 +
                    static_cast<size_t>(c)] =
                    pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4 +
                            static_cast<size_t>(c)];
    if (!stbi_write_png(file.c_str(), width_, height_, 3, rgb.data(), width_ * 3))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace render_test
