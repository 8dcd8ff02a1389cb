#pragma once
// GLSL 3.30 sources of the scene: one program draws every instanced surface
// (lit meshes, unlit sprites, blob shadows, particles; the per-instance
// pattern picks the look), one renders depth from the sun for shadows, and
// another the sky behind them.

#include <cstddef>
#include <string>

namespace app::render::shaders {

// Vertex attribute locations shared by the mesh cache and the scene program.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kUv = 2;
inline constexpr unsigned kModel = 3;  // four columns: 3..6
inline constexpr unsigned kColor = 7;
inline constexpr unsigned kEmission = 8;
inline constexpr unsigned kPatternTransform = 9;
inline constexpr unsigned kParams = 10;

// A byte offset into the bound buffer, as glVertexAttribPointer takes it.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

extern const char* const kSceneVertex;
// The fragment stage: its inputs, the surface patterns, then lighting and fog;
// for instances of `onlyPattern` alone when it is not negative (a much smaller
// program: a software rasteriser pays for every pattern a program holds).
std::string SceneFragmentSource(int onlyPattern = -1);
extern const char* const kSurfacePatterns;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace app::render::shaders
