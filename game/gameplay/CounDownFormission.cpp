/*
 * Runs a countdown that restarts each time the object is enabled, then signals the HUD and selects
 * the coin reward. statemanent is independent of it and writes the HUD's objective text.
 */
#include "game/gameplay/CounDownFormission.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/boot/Data_KT.h"
#include "game/gameplay/UiManagerObject_CV.h"

PATROL_REFLECT(CounDownFormission) {
    type.field("currentime", &CounDownFormission::currentime);
    type.field("startingtime", &CounDownFormission::startingtime);
    type.field("countdountext", &CounDownFormission::countdountext);
    type.method("statemanent", &CounDownFormission::statemanent);
}

namespace {

constexpr float kSpeed = 10;  // prompt seconds per second of game time

// The prompt's number format: the value to the nearest whole number between
// fixed words.
std::string PromptText(float seconds) {
    // Rounds to the nearest whole number, halves away from zero: 6.5 reads 7 and 0.4 reads 0.
    const long shown = std::lround(seconds);
    return "Automattically accept in   " + std::to_string(shown == 0 ? 0 : shown) + "   sec";
}

}  // namespace

void CounDownFormission::OnEnable() {
    currentime = startingtime;
}

void CounDownFormission::Update() {
    // A frame of 0.02 s takes off 0.2, so 7 lasts about 35 frames.
    currentime -= kSpeed * engine::Time::deltaTime();
    if (countdountext) countdountext->SetText(PromptText(currentime));
    if (currentime > 0) return;
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) hud->OnAnyPannelAppear();
    // Keeps the value from sinking further below zero with every frame the prompt stays enabled.
    currentime = 0;
    Data_KT::AdType = kCoinRewardKind;
}

void CounDownFormission::statemanent(std::string statment) {
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    if (hud && hud->ObjectiveText) hud->ObjectiveText->SetText(std::move(statment));
}
