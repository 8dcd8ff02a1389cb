/*
 * Tracks an effect's playback from a start time and a state instead of counting frames, so nothing
 * has to run per frame. Play, Pause and Stop change the state, and the queries work out the rest
 * from the world's clock. A one-shot effect that runs out keeps the Playing state, so isPlaying,
 * not the state, tells whether it is over.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

PATROL_REFLECT(ParticleSystem) {
    type.property("duration", &ParticleSystem::duration, &ParticleSystem::SetDuration);
    type.property("loop", &ParticleSystem::loop, &ParticleSystem::SetLoop);
    type.property("startLifetime", &ParticleSystem::startLifetime, &ParticleSystem::SetStartLifetime);
    type.property("playOnAwake", &ParticleSystem::playOnAwake, &ParticleSystem::SetPlayOnAwake);
    type.field("effect", &ParticleSystem::effect);
    type.field("maxParticles", &ParticleSystem::maxParticles);
    type.field("startSize", &ParticleSystem::startSize);
    type.field("startSpeed", &ParticleSystem::startSpeed);
    type.field("startColor", &ParticleSystem::startColor);
    type.field("shapeSize", &ParticleSystem::shapeSize);
    type.readonly("isPlaying", &ParticleSystem::isPlaying);
    type.readonly("isPaused", &ParticleSystem::isPaused);
    type.readonly("isStopped", &ParticleSystem::isStopped);
    type.readonly("isEmitting", &ParticleSystem::isEmitting);
    type.readonly("time", &ParticleSystem::time);
    type.method("Play", &ParticleSystem::Play);
    type.method("Stop", &ParticleSystem::Stop);
    type.method("Pause", &ParticleSystem::Pause);
    type.method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::SetDuration(float seconds) {
    // The minimum also keeps time() from dividing by zero.
    duration_ = std::max(0.05f, seconds);
}
void ParticleSystem::SetStartLifetime(float seconds) {
    startLifetime_ = std::max(0.0f, seconds);
}

double ParticleSystem::Elapsed() const {
    if (state_ == State::Paused) return pausedElapsed_;
    if (state_ == State::Stopped) return 0;
    return world().time().time - startedAt_;
}

void ParticleSystem::Play() {
    const double now = world().time().time;
    if (state_ == State::Paused) {
        // Moves the start so the pause does not count: paused at 3 s and resumed at game time 20,
        // the run starts at 17.
        startedAt_ = now - pausedElapsed_;
    } else if (!isPlaying()) {
        startedAt_ = now;
        cleared_ = false;
    }
    state_ = State::Playing;
}

void ParticleSystem::Stop() {
    state_ = State::Stopped;
}

void ParticleSystem::Pause() {
    if (!isPlaying()) return;
    // Must be read before the state changes, since Elapsed returns this stored value once paused.
    pausedElapsed_ = Elapsed();
    state_ = State::Paused;
}

bool ParticleSystem::isPlaying() const {
    if (state_ != State::Playing) return false;
    // With duration 5 and lifetime 5 a one-shot plays for 10 s, or for 5 once cleared, as no
    // particles are left to wait for.
    return loop_ || Elapsed() < static_cast<double>(duration_) + (cleared_ ? 0.0 : startLifetime_);
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && (loop_ || Elapsed() < duration_);
}

float ParticleSystem::time() const {
    const double elapsed = Elapsed();
    // A loop of 5 s at 12 s elapsed reads 2; a one-shot holds at its duration.
    return static_cast<float>(loop_ ? elapsed - duration_ * std::floor(elapsed / duration_)
                                    : std::min(elapsed, static_cast<double>(duration_)));
}

void ParticleSystem::OnEnable() {
    RenderSystem::Of(world()).Add(*this);
    if (playOnAwake_) Play();
}

void ParticleSystem::OnDisable() {
    RenderSystem::Of(world()).Remove(*this);
    Stop();
    Clear();
}

}  // namespace engine
