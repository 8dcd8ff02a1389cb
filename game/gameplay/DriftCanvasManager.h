#pragma once
// The drift display: the gauge while a drift is in progress, the running
// points and the multiplier, the end result (good or bad, with its animation
// and sound) and the coin total, which counts up to its new value after each
// banked drift. One display serves every player car; `COINS` is what the
// count-up heads for, shared by every display of the scene.

#include "engine/core/World.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Text;
}  // namespace engine

class DriftCanvasManager : public engine::Behaviour {
    PATROL_OBJECT(DriftCanvasManager, engine::Behaviour);

    static inline int COINS = 0;                   // coin total the display counts towards
    static constexpr float kBonusPause = 1.3f;     // seconds the bonus shows before counting
    static constexpr float kCountUpSpeed = 1.8f;   // count-up progress per second
    static constexpr float kCoinsPerPoint = 0.1f;  // one coin for every ten points

    engine::Ref<engine::GameObject> canvasWheelAll;  // the gauge group, shown while drifting
    engine::Ref<engine::Image> imgWheel;             // the gauge, as a fill amount
    engine::Ref<engine::Text> textPoint;
    engine::Ref<engine::Text> textFactor;
    engine::Ref<engine::Text> textPointEnd;  // carries the "PointGood"/"PointBad" animator and an AutoDesactive
    engine::Ref<engine::Animator> animPointEnd;
    engine::Ref<engine::Text> totalCoins;
    engine::Ref<engine::AudioSource> audioCoin;
    engine::Ref<engine::AudioSource> audio4x;
    engine::Ref<engine::GameObject> FreeFlight;  // optional
    engine::Ref<engine::GameObject> Effect;      // shown with the end text
    int StepDrawCoins = 0;                       // 0 idle, 1 showing the bonus, 2 counting up
    float lastCoins = 0;
    float lastCoinsCount = 0;

    void Awake() override;
    void Update() override;

    void UpdateWheel(float delaydrift);
    void UpdatePoint(float point);
    void UpdateFactor(int factor, int pointfactor);
    void UpdatePointEnd(bool ok);
    void UpdatePointFreeFlight(int point);
    void UpdateCoinsTotal();
    void StopRace();
    void updateDrift(float point);

private:
    void CountCoinsUp(float dt);
};
