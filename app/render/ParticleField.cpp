/*
 * Turns particle effects and lamps into camera-facing instances, without keeping any particle
 * between frames. Build empties both lists and passes each playing or paused effect that the
 * camera draws to Add, which works out every particle's age from the effect's elapsed time and has
 * Shape or Flake compute its look from seeded random numbers. Glowing particles and lamp halos go
 * to one list, the others to the second. As the same seed is rolled again every frame, a particle
 * keeps its character while only its age moves on.
 */
#include "app/render/ParticleField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace app::render {

namespace {

using engine::ParticleEffect;
using engine::Vector3;

constexpr float kPi = 3.14159265f;
const Vector3 kGravity{0, -9.81f, 0};
const Vector3 kWind{0.35f, 0, 0.2f};

// Stable pseudo-random numbers in [0, 1) from a particle's identity.
struct Dice {
    uint32_t state;
    Dice(uint32_t a, uint32_t b, uint32_t c)
        : state(a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ c * 0xC2B2AE3Du) {}
    float Next() {
        state ^= state >> 16;
        state *= 0x7FEB352Du;
        state ^= state >> 15;
        state *= 0x846CA68Bu;
        state ^= state >> 16;
        // The top 24 bits fit a float exactly, so the largest result is just below 1 and never
        // rounds up to it.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }
    Vector3 InBox(const Vector3& size) {
        // A braced list is evaluated left to right, so x, y and z take their rolls in a fixed
        // order.
        return {Between(-0.5f, 0.5f) * size.x, Between(-0.5f, 0.5f) * size.y, Between(-0.5f, 0.5f) * size.z};
    }
    // A direction within `spread` (0 straight along `axis`, 1 any way) of it.
    Vector3 Around(const Vector3& axis, float spread) {
        // z is the cosine of the angle to the axis: a spread of 0.12 keeps it between 0.76 and 1,
        // about 40 degrees at most, and a spread of 1 covers the whole sphere evenly. The axis
        // must have unit length.
        const float z = 1 - Next() * spread * 2;
        const float angle = Next() * 2 * kPi;
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        // A helper nearly parallel to the axis would give a cross product near zero, which cannot
        // be normalised, so a steep axis uses x instead.
        const Vector3 helper = std::abs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 t = glm::normalize(glm::cross(axis, helper));
        const Vector3 b = glm::cross(axis, t);
        return axis * z + (t * std::cos(angle) + b * std::sin(angle)) * r;
    }
};

struct Particle {
    Vector3 position{0};
    float size = 0;
    engine::Vector4 color{0};
    bool glows = false;
};

// Holds the effect by reference, so it must not outlive the call to Add that fills it. life is at
// least 0.05, which lets Shape divide by it.
struct Emitter {
    Vector3 origin;
    engine::Quaternion rotation;
    Vector3 up;
    const engine::ParticleSystem& effect;
    float life;
};

engine::Vector4 Rgba(const engine::Color& c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// Quick in, slow out.
float Fade(float a) {
    // Rises from 0 to 1 over the first tenth of life, then falls evenly: 0.05 gives 0.5, 0.1 gives
    // 1, 0.55 gives 0.5 and 1 gives 0.
    return a < 0.1f ? a / 0.1f : 1 - (a - 0.1f) / 0.9f;
}

Particle Shape(const Emitter& e, Dice& dice, float age) {
    const engine::ParticleSystem& fx = e.effect;
    const float a = std::clamp(age / e.life, 0.0f, 1.0f);
    // Starts from the emitter's present place and rotation, so particles already alive move along
    // with it.
    const Vector3 start = e.origin + e.rotation * dice.InBox(fx.shapeSize);
    Particle p;
    switch (fx.effect) {
        case ParticleEffect::Smoke: {
            const Vector3 v = dice.Around(e.up, 0.12f) * fx.startSpeed * dice.Between(0.6f, 1);
            // The factor slows the particle evenly to a stop at the end of its life, having gone
            // half as far as at full speed; the wind is not slowed.
            p.position = start + v * age * (1 - 0.5f * a) + kWind * age;
            p.size = fx.startSize * (1 + 2.2f * a) * dice.Between(0.8f, 1.2f);
            p.color = Rgba(fx.startColor, Fade(a));
            break;
        }
        case ParticleEffect::Dust: {
            Vector3 v = dice.Around(e.up, 0.45f) * fx.startSpeed * dice.Between(0.4f, 1);
            v.y *= 0.35f;
            p.position = start + v * age * (1 - 0.5f * a) + kWind * (0.5f * age);
            p.size = fx.startSize * (1 + 3 * a);
            p.color = Rgba(fx.startColor, Fade(a) * 0.8f);
            break;
        }
        case ParticleEffect::Sparks: {
            const Vector3 v = dice.Around(e.up, 0.4f) * fx.startSpeed * dice.Between(0.5f, 1.5f);
            p.position = start + v * age + kGravity * (0.5f * age * age);
            p.size = fx.startSize * (1 - 0.8f * a);
            const engine::Vector4 hot = Rgba(fx.startColor, 1 - a);
            // Both ends share hot's alpha, so the mix shifts only the colour while the fade stays
            // 1 - a.
            p.color = glm::mix(hot, engine::Vector4(1, 0.35f, 0.08f, hot.a), a);
            p.glows = true;
            break;
        }
        case ParticleEffect::Fire: {
            const Vector3 v = e.up * fx.startSpeed * dice.Between(0.7f, 1.3f);
            const float sway = std::sin(age * 7 + dice.Between(0, 6.28f)) * 0.15f * fx.startSize;
            p.position = start + v * age + e.rotation * Vector3(sway, 0, 0);
            p.size = fx.startSize * (1 - 0.7f * a);
            p.color = glm::mix(engine::Vector4(1, 0.85f, 0.4f, 1 - a), engine::Vector4(1, 0.25f, 0.05f, 1 - a), a);
            p.glows = true;
            break;
        }
        case ParticleEffect::Explosion: {
            const bool flame = dice.Next() < 0.5f;
            const Vector3 v = dice.Around(e.up, 0.7f) * fx.startSpeed * dice.Between(0.3f, 1);
            // The distance factor for a speed that decays as exp(-3 * age / life): with a life of
            // 1 it levels off near 0.32, so the burst shoots out and then hangs.
            const float travel = e.life * (1 - std::exp(-3 * age / e.life)) / 3;
            p.position = start + v * travel + e.up * (0.8f * age);
            p.size = fx.startSize * (0.6f + 2.5f * std::sqrt(a));
            if (flame) {
                // Flames are fully transparent by 40 percent of their life, while the smoke half
                // of the burst lasts to the end.
                const float burn = std::clamp(a / 0.4f, 0.0f, 1.0f);
                p.color = glm::mix(engine::Vector4(1, 0.8f, 0.35f, 1), engine::Vector4(1, 0.3f, 0.05f, 0), burn);
                p.glows = true;
            } else {
                p.color = Rgba(fx.startColor, Fade(a));
            }
            break;
        }
        // Add sends snow to Flake instead; a particle returned from here would keep size 0 and be
        // skipped.
        case ParticleEffect::Snow:
            break;
    }
    return p;
}

// Flakes fill the emitter box around the camera wherever it goes, each
// falling through it and coming round again from the top.
Particle Flake(const Emitter& e, Dice& dice, float time, const Vector3& eye) {
    const engine::ParticleSystem& fx = e.effect;
    // At least 1 on every axis, because the wrap below divides by it.
    const Vector3 size = glm::max(fx.shapeSize, Vector3(1));
    const Vector3 seed{dice.Next() * size.x, dice.Next() * size.y, dice.Next() * size.z};
    const float fall = fx.startSpeed * dice.Between(0.7f, 1.3f);
    const float phase = dice.Between(0, 6.28f);
    const Vector3 drift{std::sin(time * 0.9f + phase) * 0.5f + kWind.x * time, -fall * time,
                        std::cos(time * 0.7f + phase) * 0.5f + kWind.z * time};
    // The box follows the camera sideways but keeps the emitter's height.
    const Vector3 low = Vector3(eye.x, e.origin.y, eye.z) - size * 0.5f;
    const Vector3 q = seed + drift - low;
    Particle p;
    // Wraps each axis into the box: with a size of 10, q = -3 becomes 7. Since low is taken off
    // and added back, a flake stays put in the world as the camera moves and only jumps by whole
    // box sizes at the edges.
    p.position = low + q - glm::floor(q / size) * size;
    p.size = fx.startSize * dice.Between(0.7f, 1.3f);
    // Flakes brushing the lens would fill the screen.
    const float nearness = glm::smoothstep(0.4f, 1.5f, glm::length(p.position - eye));
    p.color = Rgba(fx.startColor, nearness);
    return p;
}

}  // namespace

int ParticleCount(int maxParticles, float share) {
    if (maxParticles <= 0 || share <= 0) return 0;
    // Rounds but never drops a wanted effect entirely: 50 at a share of 0.25 gives 13, and 3 at
    // 0.1 gives 1. Shares above 1 count as 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(maxParticles) * std::min(share, 1.0f))));
}

void ParticleField::Build(const engine::RenderSystem& system, const engine::Camera& camera, float share) {
    blended_.clear();
    glowing_.clear();
    // Room for every particle that may be alive, so a frame allocates only when effects are added.
    size_t most = 0;
    for (const engine::ParticleSystem* effect : system.particleSystems())
        most += static_cast<size_t>(ParticleCount(effect->maxParticles, share));
    // An effect's particles may land in either list, so each gets room for all of them; the
    // glowing one also takes a halo per light.
    blended_.reserve(most);
    glowing_.reserve(most + system.lights().size());
    for (const engine::ParticleSystem* effect : system.particleSystems()) {
        if (!effect->isPlaying() && !effect->isPaused()) continue;
        if (!camera.Draws(effect->gameObject().layer())) continue;
        Add(*effect, camera, ParticleCount(effect->maxParticles, share));
    }
    AddLampGlows(system, camera);
}

void ParticleField::AddLampGlows(const engine::RenderSystem& system, const engine::Camera& camera) {
    const engine::Transform& view = camera.transform();
    const Vector3 eye = view.position(), right = view.right(), up = view.up(), forward = view.forward();
    for (const engine::Light* light : system.lights()) {
        if (light->type() == engine::LightType::Directional || light->intensity() <= 0) continue;
        if (light->range() > kLampRange) continue;
        if (!camera.Draws(light->gameObject().layer())) continue;
        // The halo grows with range within limits: a range of 3 at intensity 1 gives 0.39.
        // Intensity counts by its square root and stops adding at 2.
        const float size =
            std::clamp(0.15f + 0.08f * light->range(), 0.2f, 0.6f) * std::sqrt(std::min(light->intensity(), 2.0f));
        const Vector3 lamp = light->transform().position();
        // Drawn a little toward the eye, so the lamp's own housing does not cut the glow in half.
        const Vector3 toEye = glm::length(eye - lamp) > 1e-3f ? glm::normalize(eye - lamp) : -forward;
        InstanceData instance;
        // The columns are the camera's right, up and forward axes and the position, which turns
        // the quad to face the view.
        instance.model = engine::Matrix4(engine::Vector4(right * size, 0), engine::Vector4(up * size, 0),
                                         engine::Vector4(forward, 0), engine::Vector4(lamp + toEye * (0.3f * size), 1));
        const engine::Color c = light->color();
        instance.color = {c.r, c.g, c.b, std::min(1.0f, 0.6f * light->intensity())};
        instance.params = {static_cast<float>(SurfacePattern::Particle), 0, 0, 0};
        glowing_.push_back(instance);
    }
}

void ParticleField::Add(const engine::ParticleSystem& effect, const engine::Camera& camera, int count) {
    const engine::Transform& place = effect.transform();
    const Emitter emitter{place.position(), place.rotation(), place.up(), effect,
                          std::max(effect.startLifetime(), 0.05f)};
    const engine::Transform& view = camera.transform();
    const Vector3 eye = view.position(), right = view.right(), up = view.up(), forward = view.forward();
    // Kept in double so that ages stay fine-grained after an effect has run for a long time.
    const double time = effect.elapsed();
    const float lifetime = emitter.life;
    const double emissionEnd = effect.loop() ? 1e30 : static_cast<double>(effect.duration());
    // The same effect looks the same in every run: seeded by its object's name.
    uint32_t seed = 2166136261u;
    // Mixes in each byte of the name; the unsigned cast gives the same seed whether or not char is
    // signed. Objects sharing a name share their random numbers.
    for (const char c : effect.gameObject().name()) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;

    for (int i = 0; i < count; ++i) {
        Particle p;
        if (effect.effect == ParticleEffect::Snow) {
            Dice dice(seed, static_cast<uint32_t>(i), 0);
            p = Flake(emitter, dice, static_cast<float>(time), eye);
        } else {
            double age = 0;
            uint32_t cycle = 0;
            if (effect.effect == ParticleEffect::Explosion) {
                // One burst per run of its duration.
                const double period = effect.loop() ? std::max<double>(effect.duration(), lifetime) : 1e30;
                // With a loop of duration 2 and a lifetime of 3 the period is 3, so time 7 falls
                // in cycle 2 at age 1. Without looping the cycle stays 0 and the burst happens
                // once.
                cycle = static_cast<uint32_t>(std::floor(time / period));
                age = time - cycle * period;
                if (age > lifetime) continue;
            } else {
                // Births spread evenly over a lifetime, each slot born again as it dies.
                const double offset = (i + 0.5) / count * lifetime;
                if (time < offset) continue;
                // With 4 slots and a lifetime of 2, slot 1 is first born at 0.75; at time 5 it has
                // completed 2 lives and is 0.25 old.
                const double lives = std::floor((time - offset) / lifetime);
                age = time - offset - lives * lifetime;
                // time - age is the moment of birth: no new particle appears after the effect's
                // duration, but those born before it live out their time.
                if (time - age > emissionEnd) continue;
                cycle = static_cast<uint32_t>(lives);
            }
            // The cycle is part of the seed, so a slot reborn takes a new path, yet keeps it for
            // that whole life.
            Dice dice(seed, static_cast<uint32_t>(i), cycle);
            p = Shape(emitter, dice, static_cast<float>(age));
        }
        if (p.size <= 0) continue;
        InstanceData instance;
        instance.model = engine::Matrix4(engine::Vector4(right * p.size, 0), engine::Vector4(up * p.size, 0),
                                         engine::Vector4(forward, 0), engine::Vector4(p.position, 1));
        instance.color = p.color;
        instance.params = {static_cast<float>(SurfacePattern::Particle), 0, 0, 0};
        (p.glows ? glowing_ : blended_).push_back(instance);
    }
}

}  // namespace app::render
