#pragma once
// Counts of what the scene renderer drew in one frame, over every camera.

#include <cstdint>

namespace app::render {

struct RenderStats {
    uint64_t drawCalls = 0;
    uint64_t triangles = 0;
    uint64_t objectsDrawn = 0;     // renderers, each counted once per camera that drew it
    uint64_t shadowDrawCalls = 0;  // into the sun's shadow map
    uint64_t shadowTriangles = 0;
    uint64_t particles = 0;
    bool operator==(const RenderStats&) const = default;
};

}  // namespace app::render
