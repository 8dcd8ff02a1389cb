#pragma once
// A complete-panel component: when its panel opens it shows the balance,
// unlocks the next level of the mode and plays the completion sound; its
// buttons go to the next level, replay the level or return to the menu (the
// scene before the current one in the build order).

#include "engine/core/World.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class LevelCompleteScript : public engine::Behaviour {
    PATROL_OBJECT(LevelCompleteScript, engine::Behaviour);

    static constexpr int kLastLevelWithNext = 46;
    static constexpr int kSnowLevelBackToModes = 37;

    engine::Ref<engine::Text> allcoin;
    engine::Ref<engine::Text> freecoin;
    engine::Ref<engine::Text> rewardtext;
    engine::Ref<engine::Text> timetocompleteLevel;
    engine::Ref<engine::GameObject> LOADING;
    engine::Ref<engine::GameObject> nextbutton;
    engine::Ref<engine::GameObject> starobj;
    engine::Ref<engine::AudioSource> audio;

    void OnEnable() override;

    void NextButtonEvent();
    void ReplayButtonEvent();
    void RedirectHome();

private:
    void Unlock();
    void LeaveFor(int level);
};
