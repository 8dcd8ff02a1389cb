#pragma once
// The particles of every playing particle system a camera draws, as
// billboards facing it. Nothing is simulated from frame to frame: each
// particle's place, size and colour follow from its index, its cycle of life
// and the effect's time, so a paused effect holds still and a rewound one
// replays. Smoke, dust and snow blend over the scene; sparks, fire and the
// flash of an explosion add light to it.
//
// Lamp-sized point and spot lights (a range of at most kLampRange), which
// light nothing in this renderer, show as a glow at their lamp, so a brake
// light is seen to be on; larger ones stand for a scene's lighting rig and
// show nothing.
//
// Storage persists from build to build: a steady frame allocates nothing.

#include <span>
#include <vector>

#include "app/render/InstanceData.h"

namespace engine {
class Camera;
class ParticleSystem;
class RenderSystem;
}  // namespace engine

namespace app::render {

inline constexpr float kLampRange = 5;

class ParticleField {
public:
    // `share` of each system's maxParticles is drawn (at least one while it has any).
    void Build(const engine::RenderSystem& system, const engine::Camera& camera, float share);

    // Valid until the next Build; instances of the sprite quad.
    std::span<const InstanceData> blended() const { return blended_; }
    std::span<const InstanceData> glowing() const { return glowing_; }
    size_t count() const { return blended_.size() + glowing_.size(); }

private:
    void Add(const engine::ParticleSystem& effect, const engine::Camera& camera, int count);
    void AddLampGlows(const engine::RenderSystem& system, const engine::Camera& camera);

    std::vector<InstanceData> blended_;
    std::vector<InstanceData> glowing_;
};

// How many of an effect's particles a quality's share draws.
int ParticleCount(int maxParticles, float share);

}  // namespace app::render
