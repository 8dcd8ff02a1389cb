#pragma once
// The buffer of per-instance data for one camera's draws. Each camera's
// instances are written once, batch after batch, into a buffer orphaned for
// the purpose (so the driver never waits on the previous camera's draws);
// before a batch is drawn its vertex array is pointed at the batch's first
// instance, as GL 3.3 has no base instance.

#include <epoxy/gl.h>

#include <cstddef>
#include <span>

#include "app/render/InstanceData.h"

namespace app::render {

class GlInstanceStream {
public:
    GlInstanceStream();
    ~GlInstanceStream();
    GlInstanceStream(const GlInstanceStream&) = delete;
    GlInstanceStream& operator=(const GlInstanceStream&) = delete;

    GLuint buffer() const { return buffer_; }

    // Starts a camera's writes with room for `instances`.
    void Begin(size_t instances);
    // Appends a batch; returns the index of its first instance.
    size_t Write(std::span<const InstanceData> batch);

    // Points the bound vertex array's instance attributes at `firstInstance`.
    void PointAt(size_t firstInstance) const;
    // The same for a vertex array being set up, with the attributes enabled.
    static void SetUpAttributes(GLuint buffer);

private:
    GLuint buffer_ = 0;
    size_t capacity_ = 0;  // instances
    size_t written_ = 0;
};

}  // namespace app::render
