/*
 * Credits the level's result to the saved coins and then plays it as a count on the labels.
 * OnEnable does all the crediting at once; StartOn and ScoreCounter follow half a second later and
 * only change what is shown. The two amounts travel from OnEnable to the CountUp coroutine in
 * addCointList. DoubleReward later relies on the reward that OnEnable left in its field.
 */
#include "game/boot/MoneyCounterAdd.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/Text.h"
#include "game/boot/LevelResults.h"
#include "game/boot/PrefsManager.h"

PATROL_REFLECT(MoneyCounterAdd) {
    type.field("rewradMoneyText", &MoneyCounterAdd::rewradMoneyText);
    type.field("addCointList", &MoneyCounterAdd::addCointList);
    type.field("numOfiteration", &MoneyCounterAdd::numOfiteration);
    type.field("rate", &MoneyCounterAdd::rate);
    type.field("tempMoney", &MoneyCounterAdd::tempMoney);
    type.field("reward", &MoneyCounterAdd::reward);
    type.field("isFail", &MoneyCounterAdd::isFail);
    type.field("coinsSource", &MoneyCounterAdd::coinsSource);
    type.field("coinsCountSound", &MoneyCounterAdd::coinsCountSound);
    type.field("startsObj", &MoneyCounterAdd::startsObj);
    type.field("AllButton", &MoneyCounterAdd::AllButton);
    type.field("DoubleRewardBtn", &MoneyCounterAdd::DoubleRewardBtn);
    type.method("StartOn", &MoneyCounterAdd::StartOn);
    type.method("ScoreCounter", &MoneyCounterAdd::ScoreCounter);
    type.method("DoubleReward", &MoneyCounterAdd::DoubleReward);
}

namespace {

constexpr int kFailPenalty = 800;

struct LevelResult {
    int reward = 0;
    int collected = 0;
    engine::GameObject* vehicle = nullptr;
};

// Without a level manager (or without an entry for the level) the reward is 0
// rather than a failure that would leave the panel without its buttons.
LevelResult ReadLevelResult() {
    const boot::LevelResults& results = boot::LevelResults::Find("MoneyCounterAdd", "the level reward is 0");
    const int level = PrefsManager::GetCurrentLevel();
    // The reward starts at 0 and is replaced only when the list has an entry. The current level
    // reads as 0 until one is saved, and that has no entry either.
    LevelResult result{0, results.CoinsCollected(), results.DrivenVehicle()};
    if (const auto reward = results.RewardOfLevel(level))
        result.reward = *reward;
    else if (results.InScene())
        engine::Debug::LogError("MoneyCounterAdd: level " + std::to_string(level) + " has no entry in " +
                                std::string(boot::LevelResults::kImplementedBy) + ".Reward (" +
                                std::to_string(results.LevelRewards().size()) + " entries); the level reward is 0");
    return result;
}

}  // namespace

// With 1000 coins saved, a level reward of 500 and 20 coins collected, the balance becomes 1520.
// On the fail panel the reward is 500 - 800 = -300 and the balance 720. Both numbers are saved
// before the count starts, so closing the panel early loses nothing.
void MoneyCounterAdd::OnEnable() {
    const LevelResult level = ReadLevelResult();
    reward = level.reward;
    if (level.vehicle)
        if (auto* body = level.vehicle->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    if (isFail) reward -= kFailPenalty;
    const int balance = PrefsManager::GetCoinsValue() + reward + level.collected;
    PrefsManager::SetCoinsValue(balance);
    addCointList = {reward, balance};
    // The count waits in scaled time, so a game still paused at scale 0 would never finish it and
    // the buttons would stay hidden.
    engine::Time::SetTimeScale(1);
    Invoke("StartOn", 0.5f);
    Invoke("ScoreCounter", 0.5f);
}

void MoneyCounterAdd::OnDisable() {
    // A panel closed within the half second must not count on its next opening twice.
    CancelInvoke();
}

void MoneyCounterAdd::StartOn() {
    if (startsObj) startsObj->SetActive(true);
}

void MoneyCounterAdd::ScoreCounter() {
    StartCoroutine(CountUp());
}

engine::Routine MoneyCounterAdd::CountUp() {
    for (size_t i = 0; i < addCointList.size(); ++i) {
        const int entry = addCointList[i];
        tempMoney = 0;
        const int steps = i == 0 ? 3 : 30;
        numOfiteration = steps;
        // A reward of 500 in 3 steps shows 166, 332, 498, and the remainder of 2 then completes
        // it. A reward of -700 steps by -233 with a remainder of -1. A balance under 30 has a step
        // of 0, so it shows 0 until the remainder is added.
        const int step = entry / steps;  // toward zero, as a negative fail reward needs
        const int remainder = entry - step * steps;
        for (int n = 0; n < steps; ++n) {
            if (coinsSource && coinsCountSound) coinsSource->PlayOneShot(coinsCountSound);
            tempMoney += step;
            Show(i, tempMoney);
            co_await engine::WaitForSeconds{rate};
        }
        tempMoney += remainder;
        Show(i, tempMoney);
        if (coinsSource) coinsSource->Stop();
    }
    if (AllButton) AllButton->SetActive(true);
    Show(0, reward);
    // Read again from the store, so coins credited while the count ran are included.
    Show(1, PrefsManager::GetCoinsValue());
    // Once emptied, a further ScoreCounter call before the next opening has nothing to count.
    addCointList.clear();
    engine::Time::SetTimeScale(1);
    engine::Debug::Log("TImescale" + engine::NumberText(engine::Time::timeScale()));
}

// OnEnable has already credited the reward once, so only one more is added while the label shows
// twice the amount. For a reward of 500 and a balance of 1520, the labels become 1000 and 2020.
// Hiding the button first withdraws the offer.
void MoneyCounterAdd::DoubleReward() {
    if (DoubleRewardBtn) DoubleRewardBtn->SetActive(false);
    const int balance = PrefsManager::GetCoinsValue() + reward;
    PrefsManager::SetCoinsValue(balance);
    Show(1, balance);
    Show(0, reward * 2);
}

void MoneyCounterAdd::Show(size_t label, int value) {
    if (label < rewradMoneyText.size())
        if (engine::Text* text = rewradMoneyText[label].get()) text->SetText(std::to_string(value));
}
