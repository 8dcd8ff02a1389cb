#pragma once
// The auto-accept prompt of a reward offer: while enabled its text counts
// `startingtime` down at ten times game speed ("Automattically accept in 7
// sec" runs out in 0.7 s); at zero it tells the HUD a panel appeared and
// sets the reward kind of the coin reward (Data_KT.AdType = 2), every frame
// while it stays enabled. It requests no advert itself: the panel's buttons do.

#include <string>

#include "engine/core/World.h"

namespace engine {
class Text;
}

class CounDownFormission : public engine::Behaviour {
    PATROL_OBJECT(CounDownFormission, engine::Behaviour);

    static constexpr int kCoinRewardKind = 2;

    engine::Ref<engine::Text> countdountext;  // scene-set

    void OnEnable() override;
    void Update() override;
    void statemanent(std::string statment);

    float remaining() const { return currentime; }

private:
    float currentime = 0;
    float startingtime = 7;
};
