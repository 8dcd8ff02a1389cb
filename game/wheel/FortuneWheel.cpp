// FortuneWheel: waking, spin kinds, the spin itself and the pointer.
// The win panel and claims are in FortuneWheelPrizes.cpp, the lamps in
// FortuneWheelLamps.cpp.
#include "game/wheel/FortuneWheel.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/CV_AdsCall.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"
#include "game/wheel/DotForSound.h"
#include "game/wheel/DotLight.h"
#include "game/wheel/TimerForSpin.h"
#include "game/wheel/WheelCurve.h"
#include "game/wheel/WheelNumbers.h"
#include "game/wheel/WheelPart.h"

PATROL_REFLECT(FortuneWheel) {
    type.field("prizes", &FortuneWheel::prizes);
    type.field("speedMultiplier", &FortuneWheel::speedMultiplier);
    type.field("duration", &FortuneWheel::duration);
    type.field("animationCurve", &FortuneWheel::animationCurve);
    type.field("timedTurn", &FortuneWheel::timedTurn);
    type.field("availableTurn", &FortuneWheel::availableTurn);
    type.field("coinsTurn", &FortuneWheel::coinsTurn);
    type.field("spinAvailable", &FortuneWheel::spinAvailable);
    type.field("cost", &FortuneWheel::cost);
    type.field("illuminatiDots", &FortuneWheel::illuminatiDots);
    type.field("wheelToRotate", &FortuneWheel::wheelToRotate);
    type.field("wheelPartsParent", &FortuneWheel::wheelPartsParent);
    type.field("lightsParent", &FortuneWheel::lightsParent);
    type.field("spinButton", &FortuneWheel::spinButton);
    type.field("Arrow", &FortuneWheel::Arrow);
    type.field("VideoIcon", &FortuneWheel::VideoIcon);
    type.field("coinsText", &FortuneWheel::coinsText);
    type.field("CoinsAnim", &FortuneWheel::CoinsAnim);
    type.field("CounterSound", &FortuneWheel::CounterSound);
    type.field("selectedText", &FortuneWheel::selectedText);
    type.field("selectedImage", &FortuneWheel::selectedImage);
    type.field("timer4Spin", &FortuneWheel::timer4Spin);
    type.field("winPanel", &FortuneWheel::winPanel);
    type.field("winPanalText", &FortuneWheel::winPanalText);
    type.field("winPanalImage", &FortuneWheel::winPanalImage);
    type.field("winPanalJackPotImage", &FortuneWheel::winPanalJackPotImage);
    type.field("DoubleRewardButton", &FortuneWheel::DoubleRewardButton);
    type.field("TryAgainButton", &FortuneWheel::TryAgainButton);
    type.field("winParticles", &FortuneWheel::winParticles);
    type.field("tingSound", &FortuneWheel::tingSound);
    type.field("_coins", &FortuneWheel::_coins);
    type.field("_selectReward", &FortuneWheel::_selectReward);
    type.field("selectedSprite", &FortuneWheel::selectedSprite);
    type.field("spinning", &FortuneWheel::spinning);
    type.field("spinType", &FortuneWheel::spinType);
    type.field("count", &FortuneWheel::count);
    type.field("dots", &FortuneWheel::dots);
    type.field("wheelParts", &FortuneWheel::wheelParts);
    type.field("lightObjs", &FortuneWheel::lightObjs);
    type.field("audSource", &FortuneWheel::audSource);
    type.field("anglePerReward", &FortuneWheel::anglePerReward);
    type.field("anglePerLight", &FortuneWheel::anglePerLight);
    type.staticField("_instance", &FortuneWheel::_instance);
    type.staticReadonly("Instance", [] { return engine::Ref<FortuneWheel>(FortuneWheel::Instance()); });
    type.property("Coins", &FortuneWheel::Coins, &FortuneWheel::SetCoins);
    type.property("SelectedReward", &FortuneWheel::SelectedReward, &FortuneWheel::SetSelectedReward);
    type.readonly("WheelAngle", &FortuneWheel::WheelAngle);
    type.method("CheckSpinAvailable", &FortuneWheel::CheckSpinAvailable);
    type.method("onClickSpinNow", &FortuneWheel::onClickSpinNow);
    type.method("StartSpin", &FortuneWheel::StartSpin);
    type.method("ShowWinPanal", &FortuneWheel::ShowWinPanal);
    type.method("GiveReward", &FortuneWheel::GiveReward);
    type.method("GiveDoubleReward", &FortuneWheel::GiveDoubleReward);
    type.method("AddCoins", &FortuneWheel::AddCoins);
    type.method("AddSpins", &FortuneWheel::AddSpins);
    type.method("AddSpin", &FortuneWheel::AddSpin);
    type.method("WatchVideoToSpin", &FortuneWheel::WatchVideoToSpin);
    type.method("WatchVideoSpinReward", &FortuneWheel::WatchVideoSpinReward);
    type.method("GiverewaredNow", &FortuneWheel::GiverewaredNow);
    type.method("AnimateWheel", &FortuneWheel::AnimateWheel);
    type.method("HitStart", &FortuneWheel::HitStart);
    type.method("PlayHitClip", &FortuneWheel::PlayHitClip);
}

namespace {
// The number of ticks that can sound at the same time; PlayHitClip drops a tick when all of them
// are busy.
constexpr int kSoundSources = 5;
}

FortuneWheel* FortuneWheel::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<FortuneWheel>(true);
    return _instance.get();
}

// The order matters: CheckSpinAvailable reads the coin count and stored spins loaded just before
// it, and AnimateWheel at the end needs the sprite names in `dots` and the lamps that LayOut
// collects.
void FortuneWheel::Awake() {
    SetCoins(PrefsManager::GetCoinsValue());
    spinAvailable = engine::Prefs::GetInt("Spins", 0);
    CheckSpinAvailable();
    dots = illuminatiDots;
    // Blink and Chaser index dots[0] (off) and dots[1] (on), so the list is padded or cut to
    // exactly two names.
    dots.resize(2);
    spinning = false;
    if (animationCurve.empty()) animationCurve = wheel::EaseOutCurve();
    LayOut();
    for (int i = 0; i < kSoundSources; ++i) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetLoop(false);
        audSource.emplace_back(source);
    }
    AnimateWheel(true);
}

// Rebuilds the part and lamp lists from the children of their parents and turns them to their
// places. A part's position in wheelParts is its sector number, so the order of the children has
// to match the order of `prizes`.
void FortuneWheel::LayOut() {
    // Whole degrees: 12 prizes give 30 and the default 8 give 45. The max keeps an empty list from
    // dividing by zero.
    anglePerReward = 360 / std::max<int>(1, static_cast<int>(prizes.size()));
    wheelParts.clear();
    if (engine::Transform* parent = wheelPartsParent.get())
        for (WheelPart* part : parent->gameObject().GetComponentsInChildren<WheelPart>(true)) {
            part->transform().SetLocalEulerAngles(
                {0, 0, -static_cast<float>(anglePerReward) * static_cast<float>(wheelParts.size())});
            wheelParts.emplace_back(part);
        }
    lightObjs.clear();
    if (engine::Transform* parent = lightsParent.get()) {
        const auto lamps = parent->gameObject().GetComponentsInChildren<DotLight>(true);
        // The ring has seven more slots than lamps, and the gap is slots 7 to 13. With 29 lamps a
        // slot is 360 / 36 = 10 degrees: lamp 6 lies at -60, lamp 7 skips to slot 14 at -140, and
        // lamp 28 ends at slot 35, -350.
        anglePerLight = 360 / (static_cast<int>(lamps.size()) + 7);
        for (size_t i = 0; i < lamps.size(); ++i) {
            const int slot = i < 7 ? static_cast<int>(i) : static_cast<int>(i) + 7;
            lamps[i]->transform().SetLocalEulerAngles({0, 0, -static_cast<float>(anglePerLight * slot)});
            lightObjs.emplace_back(lamps[i]);
        }
    }
}

void FortuneWheel::OnEnable() {
    SetCoins(PrefsManager::GetCoinsValue() - pendingCoins_);
}

// Changes the wheel's own count and its label, not the stored total; a caller that spends or
// grants coins for good must also write PrefsManager.
void FortuneWheel::SetCoins(int value) {
    _coins = value;
    if (engine::Text* text = coinsText.get()) text->SetText(wheel::GroupedNumber(value));
}

// Clamps the sector to the prize list and redraws the selection according to `spinning`. During a
// spin the prize name and sprite replace the arrow and timer text; at rest it is the other way
// round. `spinning` and `selectedSprite` must therefore be up to date before the call.
void FortuneWheel::SetSelectedReward(int value) {
    const int sectors = std::max<int>(1, static_cast<int>(prizes.size()));
    _selectReward = std::clamp(value, 0, sectors - 1);
    const auto setShown = [](auto& ref, bool shown) {
        if (auto* target = ref.get()) target->gameObject().SetActive(shown);
    };
    if (spinning) {
        if (Arrow) Arrow->SetActive(false);
        if (timer4Spin && timer4Spin->timerText) setShown(timer4Spin->timerText, false);
        if (selectedText) selectedText->SetText(SelectedPrize());
        if (selectedImage) {
            selectedImage->SetSprite(selectedSprite);
            setShown(selectedImage, true);
        }
    } else {
        if (selectedText) selectedText->SetText("");
        setShown(selectedImage, false);
        if (timer4Spin && timer4Spin->timerText) setShown(timer4Spin->timerText, true);
        if (Arrow) Arrow->SetActive(true);
    }
}

// With an empty prize list the clamped index 0 is still out of range, so the name comes back
// empty.
std::string FortuneWheel::SelectedPrize() const {
    return _selectReward < static_cast<int>(prizes.size()) ? prizes[static_cast<size_t>(_selectReward)] : std::string();
}

// Picks how the next spin is paid for, in fixed priority: stored spin, coins, timed free spin,
// advert. The result is left in spinType, or in the visible VideoIcon for the advert, and
// onClickSpinNow acts on those. Call it again after spins or coins change, or the button keeps
// offering the old kind. It also makes the button usable again after a spin.
void FortuneWheel::CheckSpinAvailable() {
    if (VideoIcon) VideoIcon->SetActive(false);
    TimerForSpin* timer = timer4Spin.get();
    const auto stopTimer = [timer] {
        if (!timer) return;
        timer->SetEnabled(false);
        timer->ResetTime();
    };
    if (availableTurn && spinAvailable >= 1) {
        // Replaces the field with the stored count, which is why SetSpins writes both together.
        spinAvailable = engine::Prefs::GetInt("Spins", 0);
        stopTimer();
        SetTimerText("Spin Left: " + std::to_string(spinAvailable));
        spinType = 2;
    } else if (coinsTurn && Coins() >= cost) {
        stopTimer();
        SetTimerText("Spin And Win");
        spinType = 3;
    } else if (timedTurn) {
        if (timer) {
            timer->SetEnabled(true);
            timer->ResetTime();
        }
        SetTimerText("Spin And Win");
        spinType = 1;
    } else {
        SetTimerText("Get Spins");
        if (VideoIcon) VideoIcon->SetActive(true);
    }
    SetSpinButtonUsable(true);
}

// Takes the payment before starting the spin and disables the button, which stays off until
// CheckSpinAvailable runs again, normally from Claim. A timed spin that is still cooling down
// matches none of the branches, so the click starts nothing.
void FortuneWheel::onClickSpinNow() {
    SetSelectedReward(0);
    if (winPanel) winPanel->SetActive(false);
    // The icon's active state is what marks the advert case; spinType has no value for it.
    if (VideoIcon && VideoIcon->activeSelf()) {
        WatchVideoToSpin();
        return;
    }
    if (spinning) return;
    TimerForSpin* timer = timer4Spin.get();
    if (spinType == 1 && timer && timer->RemainingMinutes() <= 0) {
        timer->StartCooldown();
        SetSpinButtonUsable(false);
        StartSpin();
    } else if (spinType == 3) {
        // The same cost comes off both counts: with 1000 coins in each and a cost of 300, both
        // drop to 700.
        SetCoins(Coins() - cost);
        PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() - cost);
        SetSpinButtonUsable(false);
        StartSpin();
    } else if (spinType == 2) {
        SetSpins(spinAvailable - 1);
        SetSpinButtonUsable(false);
        SetTimerText("Spin Left: " + std::to_string(spinAvailable));
        StartSpin();
    }
}

// Draws the stop and hands the turning to RotateWheel. The lamps change from blinking to chasing
// for the length of the spin.
void FortuneWheel::StartSpin() {
    if (spinning) return;
    const int target = engine::Random::Range(0, kTargets);
    // Full turns plus the target sector: target 4 at 30 degrees with a multiplier of 5 gives 120 +
    // 1800 = 1920, which comes to rest at 120.
    const float finalAngle = static_cast<float>(anglePerReward * target + speedMultiplier * 360);
    AnimateWheel(false);
    StartCoroutine(RotateWheel(static_cast<float>(duration), finalAngle));
}

engine::Routine FortuneWheel::RotateWheel(float time, float maxAngle) {
    // Set before the first SetWheelAngle, because that call can reach SetSelectedReward, which
    // shows the prize only while this is true. It stays true through WinDisplay, until a loss is
    // shown or the prize is claimed.
    spinning = true;
    float timer = 0;
    // Brings the old angle into 0 to 360 so that turns do not pile up from spin to spin: 1920
    // becomes 120. The inner fmod keeps the sign, so the added 360 turns -30 into 330.
    const float startAngle = std::fmod(std::fmod(wheelAngle_, 360.0f) + 360.0f, 360.0f);
    const float turn = maxAngle - startAngle;
    SetWheelAngle(startAngle);
    while (timer < time) {
        SetWheelAngle(startAngle + turn * wheel::EvaluateCurve(animationCurve, timer / time));
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
    }
    // The loop ends without drawing the full elapsed fraction, so the exact stop is set here;
    // otherwise the disc could rest short of its sector. With a zero duration the disc jumps
    // straight to it.
    SetWheelAngle(maxAngle);
    co_await WinDisplay();
}

// All turning of the disc goes through here, so that the selected sector and the ticks stay in
// step with the angle.
void FortuneWheel::SetWheelAngle(float degrees) {
    wheelAngle_ = degrees;
    if (engine::Transform* disc = wheelToRotate.get()) disc->SetLocalEulerAngles({0, 0, degrees});
    TrackPointer();
}

// Sector i is centred at wheelAngle - anglePerReward * i, so the one under the
// pointer at 0 is the nearest whole number of sectors to the disc's angle.
void FortuneWheel::TrackPointer() {
    const int sectors = std::max<int>(1, static_cast<int>(prizes.size()));
    const float half = static_cast<float>(anglePerReward) * 0.5f;
    // At 1920 degrees and 30 per sector, (1920 + 15) / 30 = 64.5 floors to 64, and 64 % 12 is
    // sector 4.
    const int raw = static_cast<int>(std::floor((wheelAngle_ + half) / static_cast<float>(anglePerReward)));
    // C++ gives a negative remainder for a negative angle, so the sector count is added before the
    // second %: -1 becomes 11 of 12.
    const int sector = ((raw % sectors) + sectors) % sectors;
    // Both must match to stop here. The selection can be reset to 0 while the disc rests
    // elsewhere, and it then has to be set again without a tick.
    if (sector == sectorUnderPointer_ && SelectedReward() == sector) return;
    const bool moved = sector != sectorUnderPointer_;
    sectorUnderPointer_ = sector;
    WheelPart* part =
        sector < static_cast<int>(wheelParts.size()) ? wheelParts[static_cast<size_t>(sector)].get() : nullptr;
    // One tick per change seen, however many sectors a long frame skipped: going from 2 straight
    // to 5 ticks once.
    if (moved) {
        DotForSound* peg = part && !part->pointCollider.empty() ? part->pointCollider.front().get() : nullptr;
        if (peg)
            peg->Hit();
        else
            HitStart();
    }
    if (part) {
        part->PointerEntered();
    } else {
        // Without a WheelPart the sector is still selected, but the sprite is cleared first so
        // that the previous sector's picture is not shown for it.
        selectedSprite.clear();
        SetSelectedReward(sector);
    }
}

void FortuneWheel::SetSpinButtonUsable(bool usable) {
    if (engine::Button* button = spinButton.get()) button->SetInteractable(usable);
}

void FortuneWheel::SetTimerText(const std::string& text) {
    if (TimerForSpin* timer = timer4Spin.get())
        if (engine::Text* label = timer->timerText.get()) label->SetText(text);
}

// Keeps the field and the stored count equal; change spins through here, since CheckSpinAvailable
// reloads the stored one.
void FortuneWheel::SetSpins(int spins) {
    spinAvailable = spins;
    engine::Prefs::SetInt("Spins", spins);
}

void FortuneWheel::AddSpins() {
    SetSpins(spinAvailable + 2);
    CheckSpinAvailable();
}

// Does not re-evaluate the button, unlike AddSpins; Claim calls this in a loop and then runs
// CheckSpinAvailable once.
void FortuneWheel::AddSpin() {
    SetSpins(spinAvailable + 1);
}

void FortuneWheel::AddCoins() {
    SetCoins(Coins() + cost);
    CheckSpinAvailable();
}

void FortuneWheel::HitStart() {
    PlayHitClip();
}

// Uses the first idle source, so ticks that follow closely overlap instead of cutting each other
// off.
void FortuneWheel::PlayHitClip() {
    for (const auto& ref : audSource) {
        engine::AudioSource* source = ref.get();
        if (!source || source->isPlaying()) continue;
        source->SetClip(tingSound);
        source->Play();
        return;
    }
}

void FortuneWheel::WatchVideoToSpin() {
    // Set before the advert is shown, because RewardedAdWatched takes no argument and this value
    // is how the two advert offers differ.
    Data_KT::AdType = kSpinsAdType;
    // The callback may run after the wheel is gone, so it holds a reference and tests it instead
    // of keeping `this`.
    engine::Ref<FortuneWheel> self(this);
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds())
        ads->showRewardADsBoth([self] {
            if (FortuneWheel* wheel = self.get()) wheel->GiverewaredNow();
        });
}

void FortuneWheel::WatchVideoSpinReward() {
    Data_KT::AdType = kDoubleAdType;
    engine::Ref<FortuneWheel> self(this);
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds())
        ads->showRewardADsBoth([self] {
            if (FortuneWheel* wheel = self.get()) wheel->GiverewaredNow();
        });
}

void FortuneWheel::GiverewaredNow() {
    Data_KT::RewardedAdWatched();
}
