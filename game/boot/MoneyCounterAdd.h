#pragma once
// The result panels' money counter: when its panel opens it credits the
// level's reward (from the level results, LevelResults.h) and the coins
// collected in the level, then counts the reward and the new balance up on
// its two labels, one coin sound per step.

#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

class MoneyCounterAdd : public engine::Behaviour {
    PATROL_OBJECT(MoneyCounterAdd, engine::Behaviour);

    std::vector<engine::Ref<engine::Text>> rewradMoneyText;  // [0] level reward, [1] balance
    std::vector<int> addCointList;                           // what to count up, rebuilt each time the panel opens
    int numOfiteration = 0;                                  // steps of the current count
    float rate = 0.05f;                                      // seconds (scaled) between count steps
    int tempMoney = 0;                                       // the number being shown while counting
    int reward = 0;                                          // the level reward credited when the panel opened
    bool isFail = false;                                     // on the fail panel: the reward is 800 less
    engine::Ref<engine::AudioSource> coinsSource;
    std::shared_ptr<engine::AudioClip> coinsCountSound;
    engine::Ref<engine::GameObject> startsObj;        // stars, shown 0.5 s after opening
    engine::Ref<engine::GameObject> AllButton;        // the panel's buttons, shown when counting ends
    engine::Ref<engine::GameObject> DoubleRewardBtn;  // offers the doubled reward

    void OnEnable() override;
    void OnDisable() override;
    void StartOn();
    void ScoreCounter();
    // Rewarded kind 3: the level reward once more.
    void DoubleReward();

private:
    engine::Routine CountUp();
    void Show(size_t label, int value);
};
