// FortuneWheel: the ring lamps, blinking and running while idle, three chasers
// while spinning.
#include "engine/core/Random.h"
#include "game/wheel/DotLight.h"
#include "game/wheel/FortuneWheel.h"

// Stops the running lamp routines before starting new ones, as two patterns would otherwise fight
// over the same lamps. A stopped routine may leave lamps lit, so they are all switched off first.
void FortuneWheel::AnimateWheel(bool playAnim) {
    for (engine::RoutineId id : lampRoutines_) StopCoroutine(id);
    lampRoutines_.clear();
    for (const auto& lamp : lightObjs)
        if (lamp && !dots.empty()) lamp->SetSprite(dots[0]);
    if (lightObjs.empty() || dots.size() < 2) return;
    if (playAnim) {
        lampRoutines_.push_back(StartCoroutine(Blink()));
    } else {
        for (int start : {0, 10, 20}) lampRoutines_.push_back(StartCoroutine(Chaser(start)));
    }
}

engine::Routine FortuneWheel::Blink() {
    const auto set = [this](size_t i, const std::string& sprite) {
        if (DotLight* lamp = lightObjs[i].get()) lamp->SetSprite(sprite);
    };
    for (;;) {
        bool evenOn = false;
        // The limit is drawn afresh at each test, so a count from 0 gives at least 10 steps.
        // `count` is a member and survives a stopped routine, so the next Blink carries on from
        // it.
        while (count < engine::Random::Range(10, 30)) {
            // With evenOn false the odd lamps light first; the two halves then swap at each step.
            for (size_t i = 0; i < lightObjs.size(); ++i) set(i, dots[(i % 2 == 0) == evenOn ? 1 : 0]);
            evenOn = !evenOn;
            ++count;
            co_await engine::WaitForSeconds{0.2f};
        }
        for (size_t i = 0; i < lightObjs.size(); ++i) {
            set(i, dots[1]);
            co_await engine::WaitForSeconds{0.05f};
            set(i, dots[0]);
            co_await engine::NextFrame{};
        }
        count = 0;
    }
}

engine::Routine FortuneWheel::Chaser(int start) {
    const int lamps = static_cast<int>(lightObjs.size());
    const auto set = [this, lamps](int i, const std::string& sprite) {
        if (i < 0 || i >= lamps) return;
        if (DotLight* lamp = lightObjs[static_cast<size_t>(i)].get()) lamp->SetSprite(sprite);
    };
    int index = start;
    for (;;) {
        co_await engine::WaitForSeconds{0.05f};
        // Lamps light in pairs. With 24 lamps a chaser starting at 20 shows 20 and 21, then 22 and
        // 23, then finds 24 past the end and restarts at 0.
        if (index < lamps - 1) {
            set(index, dots[1]);
            set(index + 1, dots[1]);
            co_await engine::WaitForSeconds{0.1f};
            set(index, dots[0]);
            set(index + 1, dots[0]);
            index += 2;
        } else {
            index = 0;
        }
    }
}
