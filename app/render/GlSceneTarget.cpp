/*
 * Lends a frame a framebuffer to draw into and copies the picture out afterwards. Begin notes the
 * bound framebuffer, works out the drawing size and goes offscreen only if that size differs from
 * the output's or multisamples are wanted; End resolves, stretches and rebinds. The buffers
 * outlive the frame, and Make replaces them only when the drawing size or sample count changes. An
 * End without a Begin does nothing.
 */
#include "app/render/GlSceneTarget.h"

#include <algorithm>
#include <cmath>

namespace app::render {

GlSceneTarget::~GlSceneTarget() {
    Release();
}

void GlSceneTarget::Release() {
    // Nothing made means no GL call, so a renderer refused for want of a context unwinds cleanly.
    if (!framebuffer_ && !resolveFramebuffer_ && !color_ && !depth_ && !resolveColor_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &resolveColor_);
    framebuffer_ = resolveFramebuffer_ = color_ = depth_ = resolveColor_ = 0;
    madeWidth_ = madeHeight_ = 0;
    // Zero is a real sample count, so -1 marks that nothing is made.
    madeSamples_ = -1;
}

void GlSceneTarget::Make(int width, int height, int samples) {
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int usable = std::min(samples, static_cast<int>(maxSamples));
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, usable, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, usable, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Without multisamples resolveFramebuffer_ stays 0, which End takes as the sign to blit
    // straight from framebuffer_.
    if (usable > 0) {
        // A multisampled picture cannot be stretched as it is: it is resolved first.
        glGenFramebuffers(1, &resolveFramebuffer_);
        glGenRenderbuffers(1, &resolveColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    madeWidth_ = width;
    madeHeight_ = height;
    // Keeps the count asked for, not the one used: with 8 asked and a driver limit of 4, storing 4
    // would never match the request in Begin, and the buffers would be remade every frame.
    madeSamples_ = samples;
}

void GlSceneTarget::Begin(int width, int height, float scale, int samples) {
    // Read before Make or the bind below replaces it, since End has to return to this framebuffer.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outputFramebuffer_);
    outputWidth_ = width;
    outputHeight_ = height;
    const float s = std::clamp(scale, 0.1f, 1.0f);
    // 1280 by 720 at a scale of 0.75 gives 960 by 540; the floor of 1 keeps a tiny size from
    // rounding to an empty buffer.
    drawWidth_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * s)));
    drawHeight_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * s)));
    offscreen_ = samples > 0 || drawWidth_ != width || drawHeight_ != height;
    if (offscreen_) {
        if (madeWidth_ != drawWidth_ || madeHeight_ != drawHeight_ || madeSamples_ != samples)
            Make(drawWidth_, drawHeight_, samples);
        // Make may leave the resolve framebuffer bound, so this bind has to follow it.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    }
    open_ = true;
    glViewport(0, 0, drawWidth_, drawHeight_);
    // glClear obeys the scissor box and the write masks, and GlSky::Draw leaves depth writes off,
    // so these are reset before clearing.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlSceneTarget::End() {
    if (!open_) return;
    open_ = false;
    if (!offscreen_) return;
    GLuint source = framebuffer_;
    if (resolveFramebuffer_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        // GL cannot scale while it resolves multisamples, so both rectangles match here and the
        // stretch is left to the second blit.
        glBlitFramebuffer(0, 0, drawWidth_, drawHeight_, 0, 0, drawWidth_, drawHeight_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        source = resolveFramebuffer_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(outputFramebuffer_));
    const bool stretched = drawWidth_ != outputWidth_ || drawHeight_ != outputHeight_;
    glBlitFramebuffer(0, 0, drawWidth_, drawHeight_, 0, 0, outputWidth_, outputHeight_, GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outputFramebuffer_));
    glViewport(0, 0, outputWidth_, outputHeight_);
}

}  // namespace app::render
