#pragma once
// The depth texture the sun's view is drawn into, read by the scene program
// with hardware comparison (four filtered taps give soft edges).

#include <epoxy/gl.h>

namespace app::render {

class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds the map (made or remade at `size` texels a side) for drawing and
    // clears it; End gives back the framebuffer and viewport bound before.
    void Begin(int size);
    void End();

    GLuint texture() const { return texture_; }
    int size() const { return size_; }

private:
    GLuint framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
    GLint previousFramebuffer_ = 0;
    GLint previousViewport_[4] = {0, 0, 0, 0};
};

}  // namespace app::render
