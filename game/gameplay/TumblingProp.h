#pragma once
// A prop that tumbles when a car hits it: the first touch of a car (tag
// "Player", "Vehicle" or "AiCar") gives it a 50 kg body for 5 s; every 3 s
// after that it checks whether a camera sees it, and once none does it is
// put back where it stood, without a body.

#include "engine/core/World.h"

namespace engine {
class Renderer;
}

class TumblingProp : public engine::Behaviour {
    PATROL_OBJECT(TumblingProp, engine::Behaviour);

    static constexpr float kMass = 50;
    static constexpr float kBodySeconds = 5;
    static constexpr float kCheckSeconds = 3;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ResetPropsNow() { StartCoroutine(ResetProps()); }

    bool knocked() const { return trig; }

private:
    engine::Routine ResetProps();

    engine::Vector3 pos{0};
    engine::Quaternion rot{1, 0, 0, 0};
    engine::Ref<engine::Renderer> rend;
    bool trig = false;
};
