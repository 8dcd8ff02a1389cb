#pragma once
// Where the scene is drawn before it reaches the window: a framebuffer of the
// quality's share of the window's size with its multisamples, resolved and
// stretched onto the framebuffer that was bound when the frame began. At full
// size without multisampling the scene is drawn straight into that one.

#include <epoxy/gl.h>

namespace app::render {

class GlSceneTarget {
public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    // Binds what the scene draws into, clears it and sets the viewport.
    void Begin(int width, int height, float scale, int samples);
    // Copies the scene onto the framebuffer bound at Begin and binds it again.
    void End();

    int width() const { return drawWidth_; }
    int height() const { return drawHeight_; }

private:
    void Make(int width, int height, int samples);
    void Release();

    GLint outputFramebuffer_ = 0;
    int outputWidth_ = 0, outputHeight_ = 0;
    int drawWidth_ = 0, drawHeight_ = 0;
    bool offscreen_ = false;
    bool open_ = false;
    // The drawing buffers, and where multisamples are resolved before stretching.
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    GLuint resolveFramebuffer_ = 0, resolveColor_ = 0;
    int madeWidth_ = 0, madeHeight_ = 0, madeSamples_ = -1;
};

}  // namespace app::render
