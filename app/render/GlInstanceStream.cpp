/*
 * Streams per-instance data through one GL buffer and aims instanced vertex attributes at it.
 * Begin must come first: it gives the buffer fresh storage and rewinds written_, which Write then
 * advances batch by batch, handing back the index that PointAt turns into a byte offset. The
 * buffer's name stays the same from constructor to destructor, so vertex arrays prepared by
 * SetUpAttributes stay valid across Begin.
 */
#include "app/render/GlInstanceStream.h"

#include <algorithm>
#include <bit>

#include "app/render/SceneShaders.h"

namespace app::render {

namespace {

// Needs the vertex array and the instance buffer bound beforehand, since glVertexAttribPointer
// records the buffer in the array. The matrix fills four consecutive locations with one vec4
// column apiece.
void PointAttributes(size_t base) {
    const GLsizei stride = sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(
            shaders::kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
            shaders::BufferOffset(base + offsetof(InstanceData, model) + column * sizeof(engine::Vector4)));
    glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          shaders::BufferOffset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(shaders::kEmission, 4, GL_FLOAT, GL_FALSE, stride,
                          shaders::BufferOffset(base + offsetof(InstanceData, emission)));
    glVertexAttribPointer(shaders::kPatternTransform, 4, GL_FLOAT, GL_FALSE, stride,
                          shaders::BufferOffset(base + offsetof(InstanceData, patternTransform)));
    glVertexAttribPointer(shaders::kParams, 4, GL_FLOAT, GL_FALSE, stride,
                          shaders::BufferOffset(base + offsetof(InstanceData, params)));
}

constexpr GLuint kInstanceLocations[] = {
    shaders::kModel, shaders::kModel + 1, shaders::kModel + 2,        shaders::kModel + 3,
    shaders::kColor, shaders::kEmission,  shaders::kPatternTransform, shaders::kParams};

}  // namespace

GlInstanceStream::GlInstanceStream() {
    glGenBuffers(1, &buffer_);
}

GlInstanceStream::~GlInstanceStream() {
    glDeleteBuffers(1, &buffer_);
}

// A request for 300 gives room for 512 instances and one for 10 gives 256; capacity_ does not
// shrink afterwards.
void GlInstanceStream::Begin(size_t instances) {
    // Growing to powers of two keeps reallocation rare while scenes fill up.
    capacity_ = std::max(capacity_, std::bit_ceil(std::max<size_t>(instances, 256)));
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(InstanceData)), nullptr, GL_STREAM_DRAW);
    written_ = 0;
}

// Batches written after one Begin must together fit the count it was given, as the buffer does not
// grow here. An empty batch takes no room and shares its index with the next one.
size_t GlInstanceStream::Write(std::span<const InstanceData> batch) {
    const size_t first = written_;
    if (batch.empty()) return first;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(InstanceData)),
                    static_cast<GLsizeiptr>(batch.size_bytes()), batch.data());
    written_ += batch.size();
    return first;
}

void GlInstanceStream::PointAt(size_t firstInstance) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    PointAttributes(firstInstance * sizeof(InstanceData));
}

void GlInstanceStream::SetUpAttributes(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint location : kInstanceLocations) {
        glEnableVertexAttribArray(location);
        // Divisor 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    PointAttributes(0);
}

}  // namespace app::render
