/*
 * Drives two displays that run separately. The drift texts and gauge change when DriftPhysics
 * calls in, while the coin total is animated from Update through StepDrawCoins. A banked drift is
 * saved to the preferences at once, and the total on screen catches up afterwards, so the
 * animation never decides how many coins the player has.
 */
#include "game/gameplay/DriftCanvasManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/effects/Utils.h"
#include "game/gameplay/AutoDesactive.h"

PATROL_REFLECT(DriftCanvasManager) {
    type.staticField("COINS", &DriftCanvasManager::COINS);
    type.field("canvasWheelAll", &DriftCanvasManager::canvasWheelAll);
    type.field("imgWheel", &DriftCanvasManager::imgWheel);
    type.field("textPoint", &DriftCanvasManager::textPoint);
    type.field("textFactor", &DriftCanvasManager::textFactor);
    type.field("textPointEnd", &DriftCanvasManager::textPointEnd);
    type.field("animPointEnd", &DriftCanvasManager::animPointEnd);
    type.field("totalCoins", &DriftCanvasManager::totalCoins);
    type.field("audioCoin", &DriftCanvasManager::audioCoin);
    type.field("audio4x", &DriftCanvasManager::audio4x);
    type.field("FreeFlight", &DriftCanvasManager::FreeFlight);
    type.field("Effect", &DriftCanvasManager::Effect);
    type.field("StepDrawCoins", &DriftCanvasManager::StepDrawCoins);
    type.field("lastCoins", &DriftCanvasManager::lastCoins);
    type.field("lastCoinsCount", &DriftCanvasManager::lastCoinsCount);
    type.method("UpdateWheel", &DriftCanvasManager::UpdateWheel);
    type.method("UpdatePoint", &DriftCanvasManager::UpdatePoint);
    type.method("UpdateFactor", &DriftCanvasManager::UpdateFactor);
    type.method("UpdatePointEnd", &DriftCanvasManager::UpdatePointEnd);
    type.method("UpdatePointFreeFlight", &DriftCanvasManager::UpdatePointFreeFlight);
    type.method("UpdateCoinsTotal", &DriftCanvasManager::UpdateCoinsTotal);
    type.method("StopRace", &DriftCanvasManager::StopRace);
    type.method("updateDrift", &DriftCanvasManager::updateDrift);
}

namespace {

constexpr float kEndTextSeconds = 3;

bool Playable(const engine::Behaviour* behaviour) {
    return behaviour && behaviour->isActiveAndEnabled();
}

}  // namespace

// The text references must be set before this runs, since they are used without a check. COINS is
// loaded from the preferences before StopRace, which prints it again.
void DriftCanvasManager::Awake() {
    boot::SetActive(canvasWheelAll, false);
    textPoint->SetText("");
    textFactor->SetText("");
    textPointEnd->gameObject().SetActive(false);
    boot::SetActive(Effect, false);
    COINS = PrefsManager::GetCoinsValue();
    totalCoins->SetText(Utils::FormatSpaceNumber(COINS));
    animPointEnd = textPointEnd->GetComponent<engine::Animator>();
    StopRace();
}

void DriftCanvasManager::Update() {
    CountCoinsUp(engine::Time::deltaTime());
}

// --- Running drift -----------------------------------------------------------------

void DriftCanvasManager::UpdateWheel(float delaydrift) {
    // The gauge may rise to 1.2, but a fill amount ends at 1, so the image stays full over that
    // last stretch.
    imgWheel->SetFillAmount(std::clamp(delaydrift, 0.0f, 1.0f));
}

void DriftCanvasManager::UpdatePoint(float point) {
    // Exactly zero clears the text; other values are rounded to the nearest whole number, so 12.5
    // reads "13".
    textPoint->SetText(point == 0 ? "" : std::to_string(std::lround(point)));
}

void DriftCanvasManager::UpdateFactor(int factor, int pointfactor) {
    // The two numbers are joined as text, not added: factor 2 with pointfactor 5 reads "2.5X".
    // Factor 0 clears the line.
    textFactor->SetText(factor == 0 ? "" : std::to_string(factor) + "." + std::to_string(pointfactor) + "X");
    // Restarted on every scoring frame at 4, as the display is tuned for.
    if (factor == 4 && isActiveAndEnabled() && Playable(audio4x.get())) audio4x->Play();
}

void DriftCanvasManager::updateDrift(float) {}

// --- End of a drift ----------------------------------------------------------------

void DriftCanvasManager::UpdatePointEnd(bool ok) {
    if (auto* hide = textPointEnd->GetComponent<AutoDesactive>()) hide->SetAutoDesactivate(kEndTextSeconds);
    textPointEnd->gameObject().SetActive(true);
    boot::SetActive(Effect, true);
    // The result is copied from the running text, so this must be called before UpdatePoint(0)
    // clears it, which is the order DriftEnd keeps.
    textPointEnd->SetText(textPoint->text());
    auto* sound = GetComponent<engine::AudioSource>();
    // The animation depends on a playable source on this object, as the sound does. A bad end
    // plays its animation without the sound.
    if (!Playable(sound)) return;
    if (animPointEnd) animPointEnd->Play(ok ? "PointGood" : "PointBad");
    if (ok) sound->Play();
}

// Banks a finished drift. With 1000 coins stored and 257 points, the bonus is floor(25.7) = 25:
// COINS and the preferences become 1025 while lastCoins stays at 1000 as the start of the
// count-up. Starting from the stored value means a drift banked during an earlier count-up still
// includes the previous bonus.
void DriftCanvasManager::UpdatePointFreeFlight(int point) {
    const int stored = PrefsManager::GetCoinsValue();
    const int bonus = static_cast<int>(std::floor(static_cast<float>(point) * kCoinsPerPoint));
    lastCoinsCount = 0;
    lastCoins = static_cast<float>(stored);
    COINS = stored + bonus;
    totalCoins->SetText(Utils::FormatSpaceNumber(static_cast<int>(std::floor(lastCoins))) +
                        " <color=yellow><size=24>+" + std::to_string(bonus) + "</size></color>");
    // Restarts the sequence at the pause, even when a count-up was already running.
    StepDrawCoins = 1;
    PrefsManager::SetCoinsValue(stored + bonus);
}

// --- Coin total --------------------------------------------------------------------

void DriftCanvasManager::UpdateCoinsTotal() {
    totalCoins->SetText(Utils::FormatSpaceNumber(COINS));
}

void DriftCanvasManager::StopRace() {
    boot::SetActive(FreeFlight, true);
    UpdateCoinsTotal();
}

// lastCoinsCount has two meanings: seconds waited in step 1 and progress from 0 to 1 in step 2. It
// is therefore zeroed between the steps; otherwise the 1.3 seconds of waiting would count as
// finished progress and the total would jump straight to its end.
void DriftCanvasManager::CountCoinsUp(float dt) {
    if (StepDrawCoins == 1) {
        lastCoinsCount += dt;
        if (lastCoinsCount <= kBonusPause) return;
        lastCoinsCount = 0;
        StepDrawCoins = 2;
        if (Playable(audioCoin.get())) audioCoin->Play();
    } else if (StepDrawCoins == 2 && lastCoins < static_cast<float>(COINS)) {
        lastCoinsCount += kCountUpSpeed * dt;
        // lastCoins stays fixed during the count, which keeps it linear: from 1000 to 1025,
        // progress 0.5 gives 1012.5 and shows 1012. At 1.8 per second the whole count takes about
        // 0.56 seconds.
        float value = std::lerp(lastCoins, static_cast<float>(COINS), std::clamp(lastCoinsCount, 0.0f, 1.0f));
        if (lastCoinsCount >= 1) {
            // The last frame uses the target itself, so the text ends on the full total whatever
            // the frame length.
            value = static_cast<float>(COINS);
            StepDrawCoins = 0;
        }
        totalCoins->SetText(Utils::FormatSpaceNumber(static_cast<int>(std::floor(value))));
    }
}
