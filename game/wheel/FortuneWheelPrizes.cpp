// FortuneWheel: the win display, the win panel and the claims.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/wheel/FortuneWheel.h"
#include "game/wheel/WheelNumbers.h"
#include "game/wheel/WheelPrizes.h"

// Runs once the disc rests, so SelectedPrize is the final sector. Names other than "lost" get the
// particles and a longer wait before the panel opens.
engine::Routine FortuneWheel::WinDisplay() {
    ShowWinParticles(false);
    if (SelectedPrize() != "lost") {
        ShowWinParticles(true);
        co_await engine::WaitForSeconds{3};
    } else {
        co_await engine::WaitForSeconds{2};
    }
    ShowWinPanal();
}

// Sets the panel to its usual look first, then lets the prize's table entry change it, so nothing
// remains from the last win. A name not in the table keeps that look and the old text.
void FortuneWheel::ShowWinPanal() {
    const auto setShown = [](auto& ref, bool shown) {
        if (ref) ref->gameObject().SetActive(shown);
    };
    if (TryAgainButton) TryAgainButton->SetActive(false);
    if (DoubleRewardButton) DoubleRewardButton->SetActive(true);
    setShown(winPanalImage, true);
    if (winPanalJackPotImage) winPanalJackPotImage->SetActive(false);
    if (const wheel::WheelPrize* prize = wheel::FindWheelPrize(SelectedPrize())) {
        if (winPanalText) winPanalText->SetText(std::string(prize->panelText));
        if (prize->name == "jackpot") {
            setShown(winPanalImage, false);
            if (winPanalJackPotImage) winPanalJackPotImage->SetActive(true);
        }
        if (prize->isLoss) {
            spinning = false;
            if (TryAgainButton) TryAgainButton->SetActive(true);
        }
        if (!prize->doubleOffered && DoubleRewardButton) DoubleRewardButton->SetActive(false);
    }
    if (winPanalImage) winPanalImage->SetSprite(selectedSprite);
    if (winPanel) winPanel->SetActive(true);
    // Arms exactly one claim; Claim clears it.
    prizePending_ = true;
}

void FortuneWheel::GiveReward() {
    Claim(false);
}

void FortuneWheel::GiveDoubleReward() {
    Claim(true);
}

// A claim without a prize on the panel (a second tap, a reward delivered twice)
// grants nothing.
void FortuneWheel::Claim(bool doubled) {
    AnimateWheel(true);
    // Cleared before SetSelectedReward(0) below, which would otherwise show sector 0 as a prize
    // instead of returning to the idle display.
    spinning = false;
    const bool pending = std::exchange(prizePending_, false);
    // The prize must be looked up before the selection is reset to 0 further down, because
    // SelectedPrize follows the selection.
    const wheel::WheelPrize* prize = pending ? wheel::FindWheelPrize(SelectedPrize()) : nullptr;
    if (prize && !(doubled && !prize->doubleOffered)) {
        const int times = doubled ? 2 : 1;
        if (prize->coins > 0) {
            const int amount = prize->coins * times;
            const int from = Coins();
            // The wheel's own count rises at once, so CheckSpinAvailable below already sees the
            // new coins, while the stored total waits for CountUp. A 500-coin prize doubled on 700
            // gives 1700, with 1000 pending.
            SetCoins(from + amount);
            pendingCoins_ += amount;
            StartCoroutine(CountUp(from, from + amount));
        }
        for (int i = 0; i < prize->spins * times; ++i) AddSpin();
        if (!prize->item.empty()) {
            const std::string key(prize->item);
            // Two of the item, or four when doubled, added to the number already stored.
            engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + 2 * times);
        }
    }
    if (winPanel) winPanel->SetActive(false);
    SetSelectedReward(0);
    CheckSpinAvailable();
    ShowWinParticles(false);
}

engine::Routine FortuneWheel::CountUp(int from, int to) {
    if (CoinsAnim) CoinsAnim->SetActive(true);
    engine::AudioSource* sound = coinsText ? coinsText->GetComponent<engine::AudioSource>() : nullptr;
    // The source can be destroyed while the routine is suspended, so the later Stop goes through
    // this reference and not the raw pointer.
    const engine::Ref<engine::AudioSource> source(sound);
    const auto show = [this](int value) {
        if (coinsText) coinsText->SetText(wheel::GroupedNumber(value));
    };
    show(from);
    if (sound && CounterSound) sound->PlayOneShot(CounterSound);
    for (float elapsed = 0; elapsed < kCountUpSeconds; elapsed += engine::Time::deltaTime()) {
        const float t = elapsed / kCountUpSeconds;
        // Moves the label only: from 700 to 1700, halfway through it reads 1200.
        show(static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t));
        co_await engine::NextFrame{};
    }
    if (source) source->Stop();
    show(to);
    const int amount = to - from;
    // Takes off just this routine's amount, as another count-up may have added its own.
    pendingCoins_ -= amount;
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + amount);
}

// A count-up cut short (the screen closed) still credits what it was counting.
void FortuneWheel::OnDisable() {
    if (pendingCoins_ != 0) {
        PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + pendingCoins_);
        // Zeroed so that disabling again does not credit the same coins twice.
        pendingCoins_ = 0;
    }
}

void FortuneWheel::ShowWinParticles(bool shown) {
    for (const auto& particles : winParticles)
        if (particles) particles->SetActive(shown);
}
