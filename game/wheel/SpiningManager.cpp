/*
 * Spins the disc as a coroutine: SpinNow starts Spin, which calls Turn once per step and waits
 * after each, then matches the resting angle against the sections and pays out. Both the step size
 * and the final match come from totalAngle, so Start has to derive it from section first. The disc
 * angle carries over from one spin to the next.
 */
#include "game/wheel/SpiningManager.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"

PATROL_REFLECT(SpiningManager) {
    type.field("section", &SpiningManager::section);
    type.field("totalAngle", &SpiningManager::totalAngle);
    type.field("PrizeName", &SpiningManager::PrizeName);
    type.field("spriteName", &SpiningManager::spriteName);
    type.field("RewardPannel", &SpiningManager::RewardPannel);
    type.field("winText", &SpiningManager::winText);
    type.field("winimage", &SpiningManager::winimage);
    type.field("randVal", &SpiningManager::randVal);
    type.field("timeInterval", &SpiningManager::timeInterval);
    type.field("finalAngle", &SpiningManager::finalAngle);
    type.readonly("DiscAngle", &SpiningManager::DiscAngle);
    type.method("SpinNow", &SpiningManager::SpinNow);
    type.method("OffNow", &SpiningManager::OffNow);
}

void SpiningManager::Start() {
    // Whole degrees: 8 sections give 45. A section count of zero or less takes 360, which avoids
    // dividing by zero.
    totalAngle = section > 0 ? 360 / section : 360;
}

void SpiningManager::SpinNow() {
    StartCoroutine(Spin());
}

void SpiningManager::OffNow() {
    if (RewardPannel) RewardPannel->SetActive(false);
}

void SpiningManager::Turn(float degrees) {
    // Wraps full turns away, so 350 plus 22.5 becomes 12.5 and the angle does not grow from spin
    // to spin.
    discAngle_ = std::fmod(discAngle_ + degrees, 360.0f);
    transform().SetLocalEulerAngles({0, 0, discAngle_});
}

engine::Routine SpiningManager::Spin() {
    randVal = engine::Random::Range(200, 300);
    // This very short wait holds until the first rule below takes over, which with randVal 250 is
    // after step 50.
    timeInterval = engine::Time::deltaTime() * 0.0001f;
    const float half = static_cast<float>(totalAngle) * 0.5f;
    // Later rules win, so the slowest that applies is used.
    static constexpr struct {
        float share, factor;
    } kSlowing[] = {{0.2f, 0.5f}, {0.3f, 0.85f}, {0.5f, 1}, {0.6f, 1.68f}, {0.7f, 1.78f}, {0.8f, 1.88f}};
    for (int i = 0; i < randVal; ++i) {
        Turn(half);
        // There is no break, so each rule that applies overwrites the one before: at step 210 of
        // 250 all six thresholds are passed and factor 1.88 remains.
        for (const auto& rule : kSlowing)
            if (static_cast<float>(i) > std::round(static_cast<float>(randVal) * rule.share))
                timeInterval = engine::Time::deltaTime() * rule.factor;
        co_await engine::WaitForSeconds{timeInterval};
    }
    // An odd number of half steps stops between two sections. With 45-degree sections 22.5 rounds
    // to 23, which is no multiple of 45, so one more half step brings the disc to 45.
    if (totalAngle > 0 && static_cast<int>(std::lround(discAngle_)) % totalAngle != 0) Turn(half);
    // The remainder turns an angle that rounded up to 360 back into 0, the angle of section 0.
    finalAngle = static_cast<int>(std::lround(discAngle_)) % 360;
    engine::Debug::Log(std::to_string(finalAngle));
    for (int j = 0; j < section; ++j) {
        // Section j rests at exactly j times totalAngle: a finalAngle of 90 with 45-degree
        // sections selects j = 2.
        if (totalAngle * j != finalAngle) continue;
        if (RewardPannel) RewardPannel->SetActive(true);
        Invoke("OffNow", 4);
        const size_t at = static_cast<size_t>(j);
        if (winimage && at < spriteName.size()) winimage->SetSprite(spriteName[at]);
        // A section without an entry in PrizeName still shows the panel, with 0 coins.
        const int coins = at < PrizeName.size() ? PrizeName[at] : 0;
        if (winText) winText->SetText(std::to_string(coins) + " Coins");
        PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + coins);
    }
}
