#pragma once
// A particle effect as game logic sees it: played, stopped, paused; playing
// for its duration plus the lifetime of its last particles, or until stopped
// when it loops. Time is scaled game time. No particles are simulated here:
// the window draws the effect from this state.

#include "engine/core/Component.h"

namespace engine {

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
