#pragma once
// A particle effect as game logic sees it: played, stopped, paused; playing
// for its duration plus the lifetime of its last particles, or until stopped
// when it loops. Time is scaled game time. No particles are simulated here:
// the window draws the effect from this state and its look (kind, count,
// size, speed, colour, emitter box). Enabled systems are registered with the
// world's RenderSystem.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// How the window draws an effect's particles.
enum class ParticleEffect {
    Smoke = 0,      // grey puffs that rise, grow and fade
    Dust = 1,       // low clouds thrown up behind wheels
    Snow = 2,       // flakes falling all around the camera within the emitter box
    Sparks = 3,     // bright streaks thrown out and pulled down
    Explosion = 4,  // one burst of fire turning to smoke (play it without looping)
    Fire = 5,       // flames licking upward
};

class ParticleSystem final : public Behaviour {
    PATROL_OBJECT(ParticleSystem, Behaviour);

    float duration() const { return duration_; }
    void SetDuration(float seconds);  // at least 0.05 s
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds);  // not below 0
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    ParticleEffect effect = ParticleEffect::Smoke;
    int maxParticles = 60;   // alive at once, at the highest quality
    float startSize = 0.6f;  // metres
    float startSpeed = 2;    // metres per second
    Color startColor{0.55f, 0.55f, 0.55f, 0.8f};
    Vector3 shapeSize{0.4f, 0.2f, 0.4f};  // the box particles start in, on the object

    void Play();  // from the start, or on from a pause
    void Stop();  // emission ends; the effect is stopped
    void Pause();
    void Clear() { cleared_ = true; }  // removes the particles alive now

    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return !isPlaying() && !isPaused(); }
    // Still emitting: within its duration, or looping.
    bool isEmitting() const;
    // Seconds since it started, held while paused.
    float time() const;
    // The same without wrapping around a looping duration.
    double elapsed() const { return Elapsed(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    double Elapsed() const;

    float duration_ = 5;
    bool loop_ = true;
    float startLifetime_ = 5;
    bool playOnAwake_ = true;
    State state_ = State::Stopped;
    double startedAt_ = 0;  // game time the current run began, shifted by pauses
    double pausedElapsed_ = 0;
    bool cleared_ = false;
};

}  // namespace engine
